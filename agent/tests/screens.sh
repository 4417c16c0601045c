#!/usr/bin/env bash
# Starts the help agent from the demo kit on the test display and follows the
# user through it: the character greets with its balloon and its icon is in
# the tray; a right-click on the character opens its command menu, from which
# the web-address dialog comes; a click on the tray icon restores the control
# panel, a right-click opens the tray menu, and Exit ends the program with
# code 0 and takes the icon away. Each step leaves a picture in the shots and
# checks what it must show: the windows and menus that are up, with their
# captions, and the tray's corner with or without the icon.
set -euo pipefail
source "$(dirname "$0")/../../scripts/env.sh"
: "${DISPLAY:?the tests run on an X server of their own}"
bash "$here/scripts/make-kit.sh" >/dev/null
shots="$build/shots"
mkdir -p "$shots"
fail() { echo "agent screens: $*"; exit 1; }
DRIVER=${DRIVER:-$build/win/launcher/tests/driver/driver.exe}
driver() { timeout 40 wine "$DRIVER" "$@" | tr -d '\r'; }
# Waits for a shown window of the agent, of a class (and a caption), up to 10 s.
shown() {
  local caption
  caption=$(driver visible 'Agent\QuibbetHelp1.exe' "$1" 10) || fail "no $1 window is shown ($2)"
  [ -z "${3:-}" ] || [ "$caption" = "$3" ] || fail "the $1 window reads \"$caption\", not \"$3\" ($2)"
}
shot() { import -window root "$shots/agent-$1.png"; }
# The tray's corner of the taskbar, where the agent's icon is the only one; with
# no icon and no taskbar button the desktop shows there.
tray() { convert "$shots/agent-$1.png" -crop 120x22+904+746 +repage "$shots/agent-tray-$1.png"; }
same() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]; }

# A program of its own, minimized, keeps the desktop up before and after the agent.
wine start /min notepad.exe >/dev/null 2>&1
sleep 3
shot before
tray before

cd "$kit/Agent"
wine 'Q:\Agent\QuibbetHelp1.exe' &
agent=$!
sleep 6
kill -0 "$agent" 2>/dev/null || fail "the agent ended at start-up"
shot greeting
tray greeting
same "$shots/agent-tray-before.png" "$shots/agent-tray-greeting.png" && fail "no tray icon after start-up"
same "$shots/agent-before.png" "$shots/agent-greeting.png" && fail "no character on the desktop"

# The character stands at 701, 229: its command menu, then "Visit a web site...",
# the fourth command of Com.txt.
xdotool mousemove 765 300 click 3
shown '#32768' "the character's command menu"
sleep 0.5
shot character-menu
xdotool mousemove 830 388 click 1
shown QuibbetWebAddress "Visit a web site..." "Select a web site to visit"
sleep 0.5
shot web-address
xdotool key alt+F4
for _ in $(seq 50); do driver visible 'Agent\QuibbetHelp1.exe' QuibbetWebAddress >/dev/null || break; sleep 0.1; done

# The tray icon is the rightmost of the tray.
xdotool mousemove 1012 757 click 1
shown QuibbetAgentWindow "a click on the tray icon" "Quibbet! Agent"
sleep 0.5
shot control-panel
xdotool mousemove 1012 757 click 3
shown '#32768' "the tray menu"
sleep 0.5
shot tray-menu
# Exit is the lower of the menu's two items.
menu=$(driver rect 'Agent\QuibbetHelp1.exe' '#32768') || fail "the tray menu went away"
read -r w h x y <<<"$(echo "$menu" | tr 'x+' '  ')"
xdotool mousemove $((x + w / 2)) $((y + h * 3 / 4)) click 1
for _ in $(seq 50); do kill -0 "$agent" 2>/dev/null || break; sleep 0.2; done
kill -0 "$agent" 2>/dev/null && fail "Exit did not end the agent"
code=0
wait "$agent" || code=$?
[ "$code" = 0 ] || fail "the agent ended with code $code"
sleep 1
shot after
tray after
same "$shots/agent-tray-before.png" "$shots/agent-tray-after.png" || fail "the tray icon stayed after Exit"

wine taskkill /f /im notepad.exe >/dev/null 2>&1 || true
echo "agent: $shots/agent-*.png"
