#!/usr/bin/env bash
# The start-up benchmark: builds the kit, and beside it an empty window
# program (the floor) with the same toolchain and flags; then times, in one
# run and alternating, each launcher edition's main window, the agent's
# character window and tray icon, and the floor, from the process start;
# first on the prefix's own Wine desktop, where the kit's programs run here,
# then straight on the X server without a window manager, as Wine runs
# without a desktop of its own. Last the character control's own benchmark:
# the load of Ziggle.acs and the processor time of the resting character.
#   scripts/bench.sh [rounds]              (default 15; on the bare X server 5)
# BENCH_BARE_ROUNDS: rounds on the bare X server (0: none).
# BENCH_PAUSE_MS (default 500): the moment an ended program is given to go.
# BENCH_REST_SECONDS (default 60): how long the resting character is measured.
# BENCH_NO_BUILD=1: measure what is built.
set -euo pipefail
source "$(dirname "$0")/env.sh"
rounds=${1:-15}
bare_rounds=${BENCH_BARE_ROUNDS:-5}
pause=${BENCH_PAUSE_MS:-500}
rest=${BENCH_REST_SECONDS:-60}

if [ -z "${BENCH_NO_BUILD:-}" ]; then
  bash "$here/scripts/setup.sh" >/dev/null
  bash "$here/scripts/build.sh" >/dev/null
fi
out=$build/bench
mkdir -p "$out"
# The compiler and flags of the kit's own Windows build (cmake/mingw-i686.cmake
# and the top CMakeLists.txt).
cxx=(i686-w64-mingw32-g++-posix -std=c++17 -O2 -Wall -Wextra -static -static-libgcc -static-libstdc++ -s)
"${cxx[@]}" -mwindows "$here/scripts/bench/floor.cpp" -o "$out/floor.exe"
i686-w64-mingw32-windres -I "$here/launcher/res" "$here/scripts/bench/floor.rc" -O coff -o "$out/floor.res.o"
"${cxx[@]}" -mwindows -DCOMMON_CONTROLS "$here/scripts/bench/floor.cpp" "$out/floor.res.o" -lcomctl32 \
  -o "$out/floor_comctl6.exe"
"${cxx[@]}" "$here/scripts/bench/starttimes.cpp" -o "$out/starttimes.exe"
# Run under this name, the timer and all it starts stay off the Wine desktop:
# a desktop that the prefix gives no size is the X server itself.
cp "$out/starttimes.exe" "$out/starttimes_x11.exe"

# A server of this prefix that is still ending (a run just before) would take
# the first programs down with it.
timeout 30 wineserver -w 2>/dev/null || true
start_xvfb
# The desktop process starts with the first program and lives on: start it
# here, so that no program timed pays for it.
wine cmd /c exit </dev/null >/dev/null 2>&1 || true
wine reg add 'HKCU\Software\Wine\AppDefaults\starttimes_x11.exe\Explorer' /v Desktop /d X11 /f >/dev/null 2>&1

programs=(
  "floor=window=$(winepath -w "$out/floor.exe")"
  "floor+comctl6=window=$(winepath -w "$out/floor_comctl6.exe")"
  'Quibbet=window=Q:\Quibbet.exe'
  'Quibbet2=window=Q:\Quibbet2.exe'
  'Quibbet_CD=window=Q:\Quibbet_CD.exe'
  'QuibbetHelp1=agent=Q:\Agent\QuibbetHelp1.exe'
)
echo "On the Wine desktop: one round to warm the file cache, then $rounds"
wine "$out/starttimes.exe" 1 "$pause" "${programs[@]}" >/dev/null 2>&1
wine "$out/starttimes.exe" "$rounds" "$pause" "${programs[@]}" 2>/dev/null

if [ "$bare_rounds" -gt 0 ]; then
  echo
  echo "Straight on the X server, no window manager: $bare_rounds rounds"
  wine "$out/starttimes_x11.exe" "$bare_rounds" "$pause" "${programs[@]}" 2>/dev/null
fi

echo
echo "Character control (agentctl_bench, resting for ${rest} s):"
wine "$build/win/platform/agentctl/agentctl_bench.exe" 'Q:\Agent\Ziggle.acs' "$rest"
