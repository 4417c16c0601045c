#!/usr/bin/env bash
# Runs each fuzzer of the host build for the given number of seconds (default
# 60), from its seeds and the corpus it has grown in the build folder, where
# it also leaves what it finds.
set -euo pipefail
source "$(dirname "$0")/env.sh"
seconds=${1:-60}
crashes="$build/fuzz-crashes"
mkdir -p "$crashes"
shopt -s nullglob
for fuzzer in "$build"/host/*/fuzz_* "$build"/host/*/*/fuzz_*; do
  [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  corpus="$build/fuzz-corpus/$name"
  mkdir -p "$corpus"
  inputs=("$corpus")
  seeds="$here/$(realpath --relative-to="$build/host" "$(dirname "$fuzzer")")/fuzz-seeds"
  [ -d "$seeds" ] && inputs+=("$seeds")
  echo "fuzz: $name for ${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -print_final_stats=0 -artifact_prefix="$crashes/$name-" "${inputs[@]}" \
    >"$corpus.log" 2>&1 || { tail -40 "$corpus.log"; echo "fuzz: $name found a fault: $crashes" >&2; exit 1; }
done
echo "fuzz: no crashes"
