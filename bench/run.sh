#!/usr/bin/env bash
# Builds the benchmarks (release) and runs them: the kit's routines under
# Google Benchmark, then a whole default run timed as a process by
# hyperfine against a minimal C program that prints the same bytes.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --workflow --preset bench >/dev/null
build=build-bench
"$build/bench/kit_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
# Both print the same bytes: the all-defaults dialogue (hyperfine gives
# each run an empty standard input, so every question takes its default).
cmp <("$build/quorvel" </dev/null) <("$build/bench/minimal")
json=$(mktemp)
hyperfine -N --warmup 500 --runs 5000 --output pipe --export-json "$json" \
  "$build/quorvel" "$build/bench/minimal"
python3 - "$json" <<'PY'
import json, sys
r = {x["command"].split("/")[-1]: x for x in json.load(open(sys.argv[1]))["results"]}
q, m = r["quorvel"], r["minimal"]
print(f"quorvel {q['mean']*1e3:.3f} ms (median {q['median']*1e3:.3f}), "
      f"minimal {m['mean']*1e3:.3f} ms (median {m['median']*1e3:.3f}): "
      f"{q['mean']/m['mean']:.2f} x by mean, {q['median']/m['median']:.2f} x by median")
PY
rm -f "$json"
