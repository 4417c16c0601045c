#!/usr/bin/env bash
# Sets up, builds and lays out the demo kit, then starts one of its programs
# in it: a launcher edition (Quibbet, Quibbet2, Quibbet_CD; default Quibbet) or
# the help agent (QuibbetHelp1, started in the kit's Agent folder).
# With a display it runs there under Wine; without one it runs on an X server
# of its own and a screenshot of the start screen is written to build/shots/.
set -euo pipefail
source "$(dirname "$0")/env.sh"
program=${1:-Quibbet}
folder=$kit
case "$program" in
  Quibbet|Quibbet2|Quibbet_CD) windows_path="Q:\\$program.exe"; window=QuibbetLauncher ;;
  QuibbetHelp1) windows_path="Q:\\Agent\\QuibbetHelp1.exe"; folder=$kit/Agent; window=QuibbetAgentBalloon ;;
  *) echo "usage: $0 [Quibbet|Quibbet2|Quibbet_CD|QuibbetHelp1]" >&2; exit 2 ;;
esac

bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh"
cd "$folder"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  exec wine "$windows_path"
fi

start_xvfb
mkdir -p "$build/shots"
shot="$build/shots/run-$program.png"
wine "$windows_path" &
# The start screen, or the character's greeting, once it is up.
wine "$build/win/launcher/tests/driver/driver.exe" visible "$windows_path" "$window" 30 >/dev/null ||
  echo "$program showed no $window window within 30 s" >&2
sleep 1
import -window root "$shot"
echo "screenshot of $program: $shot"
wineserver -k || true
