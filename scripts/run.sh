#!/usr/bin/env bash
# Sets up, builds and lays out the demo kit, then starts one of its programs
# in it: a launcher edition (Quibbet, Quibbet2, Quibbet_CD; default Quibbet).
# With a display it runs there under Wine; without one it runs on an X server
# of its own and a screenshot of the start screen is written to build/shots/.
set -euo pipefail
source "$(dirname "$0")/env.sh"
program=${1:-Quibbet}
case "$program" in
  Quibbet|Quibbet2|Quibbet_CD) windows_path="Q:\\$program.exe" ;;
  *) echo "usage: $0 [Quibbet|Quibbet2|Quibbet_CD]" >&2; exit 2 ;;
esac

bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh"
cd "$kit"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec wine "$windows_path"
fi

start_xvfb
mkdir -p "$build/shots"
shot="$build/shots/run-$program.png"
wine "$windows_path" &
sleep "${SHOT_DELAY:-6}"
import -window root "$shot"
echo "screenshot of $program: $shot"
wineserver -k || true
