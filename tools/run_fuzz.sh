#!/usr/bin/env bash
# Runs every fuzz target of tests/fuzz (built by the "fuzz" preset) for SECONDS each, default 25.
# Each first replays its stored corpus and every crash it once had (tests/fuzz/corpus/<target>,
# tests/fuzz/crashes/<target>), so a fault that comes back fails the run at once.
# New inputs go to build/fuzz/corpus/<target>, a crash to build/fuzz/crashes/<target>/: once
# the reader is fixed, move the crash file into tests/fuzz/crashes/<target>/ to keep it.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-25}"
build="$root/build/fuzz"
export ASAN_OPTIONS="detect_leaks=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:${UBSAN_OPTIONS:-}"

failed=()
for source in "$root"/tests/fuzz/*.cpp; do
  name="$(basename "$source" .cpp)"
  mkdir -p "$build/corpus/$name" "$build/crashes/$name"
  inputs=("$build/corpus/$name" "$root/tests/fuzz/corpus/$name")
  [ -d "$root/tests/fuzz/crashes/$name" ] && inputs+=("$root/tests/fuzz/crashes/$name")
  echo "== $name: ${seconds} s"
  # A single input taking 10 s is a hang worth a report, not a slow case.
  if ! "$build/tests/fuzz/$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$build/crashes/$name/" "${inputs[@]}" 2>"$build/$name.log"; then
    tail -n 60 "$build/$name.log"
    failed+=("$name")
  fi
  grep -E '^(stat::number_of_executed_units|Done|INFO: seed)' "$build/$name.log" || true
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets that failed: ${failed[*]} (inputs in $build/crashes/)" >&2
  exit 1
fi
echo "every fuzz target ran ${seconds} s clean"
