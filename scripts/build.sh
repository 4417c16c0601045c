#!/usr/bin/env bash
# Builds the host tree (generators, kit art, portable code and its tests) and
# then the Windows tree (the programs and their tests), and lays out the demo kit.
set -euo pipefail
source "$(dirname "$0")/env.sh"
jobs=$(nproc)

# The host's tests run under the sanitizers, optimised but with their symbols.
cmake -S "$here" -B "$build/host" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build/host" -j "$jobs"

cmake -S "$here" -B "$build/win" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-i686.cmake" \
  -DKIT_ART_DIR="$build/host/art" >/dev/null
cmake --build "$build/win" -j "$jobs"

bash "$here/scripts/make-kit.sh"
