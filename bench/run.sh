#!/usr/bin/env bash
# Builds the benchmarks (release) and prints the figures of bench/README.md:
# the kit's calls against printf (and std::to_chars) as medians of
# per-round ratios, then whole default runs against a static C program in
# paired, interleaved rounds, then the instruction counts of those runs.
# Everything runs pinned to one core of this shared machine.
# usage: bench/run.sh [CPU]   (default: core 2)
set -euo pipefail
cd "$(dirname "$0")/.."
cpu=${1:-2}
pin=(taskset -c "$cpu")
cmake --workflow --preset bench >/dev/null
build=build-bench

# Calls: every benchmark once per round, in a new random order each round.
json=$(mktemp)
trap 'rm -f "$json"' EXIT
"${pin[@]}" "$build/bench/kit_bench" --benchmark_filter=BM_row --benchmark_repetitions=21 \
  --benchmark_enable_random_interleaving=true --benchmark_min_time=0.1 \
  --benchmark_format=json --benchmark_out="$json" >/dev/null 2>&1
python3 - "$json" <<'PY'
import collections, json, statistics, sys
runs = collections.defaultdict(dict)
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("run_type") == "iteration":
        runs[b["run_name"]][b.get("repetition_index", 0)] = b["cpu_time"]
rows = [
    ("vpr \"lf\" / printf \"%.4f\" (400 values)", "BM_row_lf_vpr", "BM_row_4f_printf", "<= 1.0"),
    ("  to_chars fixed 4 / printf \"%.4f\"", "BM_row_4f_to_chars", "BM_row_4f_printf", ""),
    ("vpr \"%.4lf\" / printf \"%.4f\"", "BM_row_4lf_vpr", "BM_row_4f_printf", "<= 0.8"),
    ("vpr \"le\" / printf \"%e\"", "BM_row_le_vpr", "BM_row_e_printf", "<= 2.0"),
    ("  to_chars scientific 6 / printf \"%e\"", "BM_row_e_to_chars", "BM_row_e_printf", ""),
    ("vpr \"le\" / printf \"%e\", 1/3", "BM_row_third_le_vpr", "BM_row_third_e_printf", "<= 2.0"),
    ("vpr \"%le\" / printf \"%e\"", "BM_row_pct_le_vpr", "BM_row_e_printf", "<= 1.0"),
    ("vpr \"d\" (grouped) / printf \"%d\"", "BM_row_d_vpr", "BM_row_d_printf", "<= 1.0"),
    ("vpr \"ld\" (grouped) / printf \"%ld\"", "BM_row_ld_vpr", "BM_row_ld_printf", "<= 1.0"),
    ("  to_chars / printf \"%ld\"", "BM_row_ld_to_chars", "BM_row_ld_printf", ""),
]
print(f"{'figure':48} {'ns':>7} {'base ns':>8} {'ratio':>6} {'spread':>13}  target")
for title, a, b, target in rows:
    ratios = [runs[a][i] / runs[b][i] for i in runs[a] if i in runs[b]]
    q = statistics.quantiles(ratios, n=4)
    print(f"{title:48} {statistics.median(runs[a].values()):7.1f} "
          f"{statistics.median(runs[b].values()):8.1f} {statistics.median(ratios):6.2f} "
          f"{q[0]:6.2f}-{q[2]:<6.2f}  {target}")
PY

# Whole runs: both print the all-defaults dialogue (an empty standard input
# takes every default); the script checks that they print the same bytes.
cmp <("$build/bench/quorvel_static" </dev/null) <("$build/bench/minimal_static")
"${pin[@]}" "$build/bench/paired" 15 200 "$build/bench/minimal_static" \
  "$build/bench/quorvel_static" "$build/quorvel" | tail -n 2

# The same runs in instructions, which the machine's noise does not move.
if command -v valgrind >/dev/null; then
  for p in "$build/bench/quorvel_static" "$build/bench/minimal_static"; do
    n=$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$p" </dev/null 2>&1 >/dev/null |
      sed -n 's/.*Collected : //p')
    echo "$(basename "$p"): $n instructions"
  done
fi
