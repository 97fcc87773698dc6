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
hyperfine -N --warmup 200 --runs 3000 --output pipe "$build/quorvel" "$build/bench/minimal"
