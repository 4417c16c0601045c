#!/usr/bin/env bash
# Runs each fuzzer of the host build for the given number of seconds (default 60).
set -euo pipefail
source "$(dirname "$0")/env.sh"
seconds=${1:-60}
shopt -s nullglob
for fuzzer in "$build"/host/*/fuzz_* "$build"/host/*/*/fuzz_*; do
  [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
  corpus="$build/fuzz-corpus/$(basename "$fuzzer")"
  mkdir -p "$corpus"
  seeds="$here/$(realpath --relative-to="$build/host" "$(dirname "$fuzzer")")/fuzz-seeds"
  echo "fuzz: $(basename "$fuzzer") for ${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -print_final_stats=0 "$corpus" $( [ -d "$seeds" ] && echo "$seeds" ) >"$corpus.log" 2>&1 \
    || { tail -40 "$corpus.log"; exit 1; }
done
echo "fuzz: no crashes"
