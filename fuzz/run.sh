#!/usr/bin/env bash
# Runs every libFuzzer harness for a bounded time on its committed corpus.
# usage: fuzz/run.sh BUILD_DIR SECONDS_EACH [HARNESS...]
# New inputs go to a scratch folder, findings to BUILD_DIR/findings; any
# finding (a crash, a sanitizer report, a failed property, a hang beyond the
# timeout of 30 s: far beyond the slowest input, a drawing of thousands of
# lines under the sanitizers on a loaded machine) fails the run.
set -euo pipefail
build=$1
seconds=$2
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
mkdir -p "$build/findings"
status=0
for h in "${harnesses[@]}"; do
  scratch=$(mktemp -d)
  # The harnesses that take conversion texts get their pieces to splice in.
  dict=()
  case $h in vin | vpr) dict=(-dict="$here/conversion.dict") ;; esac
  echo "== fuzz_$h for ${seconds}s"
  if ! "$build/fuzz/fuzz_$h" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2048 "${dict[@]}" \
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
