#!/usr/bin/env bash
# Runs every libFuzzer harness on its committed corpus.
#
#   fuzz/run.sh BUILD_DIR ci [HARNESS...]
#     CI's run: each harness from its corpus with a fixed seed and a fixed
#     count of runs (about a minute each on a 2-core machine), so that the
#     same sources always meet the same inputs: a submission cannot fail on
#     what another random draw or a faster machine happened to reach.
#   fuzz/run.sh BUILD_DIR SECONDS_EACH [HARNESS...]
#     By hand: a fresh random seed each time, for as long as given. What it
#     finds joins the corpora (copy the input from BUILD_DIR/findings into
#     fuzz/corpus/HARNESS, named by its sha1sum) once it is mended.
#
# New inputs go to a scratch folder, findings to BUILD_DIR/findings; any
# finding (a crash, a sanitizer report, a failed property, a hang beyond the
# timeout of 30 s: far beyond the slowest input, a drawing of thousands of
# lines under the sanitizers on a loaded machine) fails the run.
set -euo pipefail
build=$1
mode=$2
shift 2
here=$(cd "$(dirname "$0")" && pwd)
harnesses=("$@")
# By default every harness the build made: fuzz/CMakeLists.txt holds the list.
if [ ${#harnesses[@]} -eq 0 ]; then
  for program in "$build"/fuzz/fuzz_*; do
    [ -x "$program" ] && harnesses+=("${program##*/fuzz_}")
  done
fi
[ ${#harnesses[@]} -gt 0 ] || { echo "fuzz/run.sh: no harness built in $build/fuzz" >&2; exit 1; }

# The runs of CI's fixed draw: about 50 s of each harness at the speed
# libFuzzer counted on one core of the machine they were sized on
# (dialogue 5,000 runs a second, drawing 90, entry 22,000, nrf 25,000,
# realfmt 50,000, vin 25,000, vpr 15,000; shortest 17,000 on a loaded
# machine): about a minute on a slower CI machine. Measured anew when a
# harness gets much faster or slower.
ci_runs() {
  case $1 in
    dialogue) echo 250000 ;;
    drawing) echo 5000 ;;
    entry) echo 1000000 ;;
    nrf) echo 1200000 ;;
    realfmt) echo 2400000 ;;
    shortest) echo 850000 ;;
    vin) echo 1200000 ;;
    vpr) echo 700000 ;;
    *) echo "no count of runs for harness $1" >&2; exit 2 ;;
  esac
}
readonly ci_seed=1

mkdir -p "$build/findings"
status=0
for h in "${harnesses[@]}"; do
  scratch=$(mktemp -d)
  # The harnesses that take conversion texts get their pieces to splice in.
  dict=()
  case $h in vin | vpr) dict=(-dict="$here/conversion.dict") ;; esac
  # The drawing's input reaches its sheet's later fields (length, parts,
  # hole, text form, paper) only past the 23 bytes libFuzzer would keep
  # to from a corpus of short inputs.
  case $h in drawing) dict+=(-max_len=64) ;; esac
  if [ "$mode" = ci ]; then
    runs=$(ci_runs "$h")
    bound=(-seed="$ci_seed" -runs="$runs")
    echo "== fuzz_$h: seed $ci_seed, $runs runs"
  else
    bound=(-max_total_time="$mode")
    echo "== fuzz_$h for ${mode}s"
  fi
  if ! "$build/fuzz/fuzz_$h" "${bound[@]}" -timeout=30 -rss_limit_mb=2048 "${dict[@]}" \
      -artifact_prefix="$build/findings/$h-" -print_final_stats=1 \
      "$scratch" "$here/corpus/$h" >"$build/findings/$h.log" 2>&1; then
    echo "fuzz_$h FAILED; see $build/findings/$h.log"
    tail -n 30 "$build/findings/$h.log"
    status=1
  fi
  grep -E '^stat::number_of_executed_units|^Done' "$build/findings/$h.log" || true
  rm -rf "$scratch"
done
exit $status
