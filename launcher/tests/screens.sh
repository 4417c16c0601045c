#!/usr/bin/env bash
# Starts each launcher edition from the demo kit on the test display, takes a
# picture of its start screen and of its help window (F1), and checks that the
# program was still running for both.
set -euo pipefail
source "$(dirname "$0")/../../scripts/env.sh"
: "${DISPLAY:?the tests run on an X server of their own}"
bash "$here/scripts/make-kit.sh" >/dev/null
shots="$build/shots"
mkdir -p "$shots"
cd "$kit"
for edition in Quibbet Quibbet2 Quibbet_CD; do
  wine "Q:\\$edition.exe" >/dev/null 2>&1 &
  pid=$!
  sleep 4
  kill -0 "$pid" || { echo "$edition ended at start-up"; exit 1; }
  import -window root "$shots/$edition-main.png"
  xdotool key F1
  sleep 1.5
  import -window root "$shots/$edition-help.png"
  kill -0 "$pid" || { echo "$edition ended on F1"; exit 1; }
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$edition: $shots/$edition-main.png $shots/$edition-help.png"
done
