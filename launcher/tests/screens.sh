#!/usr/bin/env bash
# Starts each launcher edition from the demo kit on the test display and takes
# a picture of its start screen and of its help window (F1). Each picture is
# also checked for what it must show: the window's caption, the size of its
# client area and its place in the middle of the screen, and on the start
# screen the tutorials button showing its own picture.
set -uo pipefail
source "$(dirname "$0")/../../scripts/env.sh"
: "${DISPLAY:?the tests run on an X server of their own}"
DRIVER=${DRIVER:-$build/win/launcher/tests/driver/driver.exe}
bash "$here/scripts/make-kit.sh" >/dev/null || exit 1
shots="$build/shots"
art="$build/host/art"
mkdir -p "$shots"
cd "$kit"

driver() { timeout 40 wine "$DRIVER" "$@" | tr -d '\r'; }
# Twips at the display's 96 pixels per inch.
px() { echo $(($1 / 15)); }

failed=0
fail() { echo "$edition: $*"; failed=1; }
# Checks that the client area of a shown window has the size of the design;
# sets left and top to its place on the screen.
client_area() {
  local place size
  place=$(driver client "$program" "$1") || { fail "no $1 window is shown"; return 1; }
  size=${place%%+*}
  [ "$size" = "$2" ] || fail "the $1 window's client area is $size, not $2"
  place=${place#*+}
  left=${place%+*}
  top=${place#*+}
}

# Checks that a shown window stands in the middle of the 1024 pixels across.
centred() {
  local place width x
  place=$(driver rect "$program" "$1") || { fail "no $1 window is shown"; return 1; }
  width=${place%%x*}
  x=${place#*+}
  x=${x%+*}
  [ $((x + width / 2 - 512)) -ge -1 ] && [ $((x + width / 2 - 512)) -le 1 ] ||
    fail "the $1 window stands at $place, not in the middle"
}

for edition in Quibbet Quibbet2 Quibbet_CD; do
  program="Q:\\$edition.exe"
  wine "$program" >/dev/null 2>&1 &
  pid=$!
  prefix="Quibbet! Starter Kit"
  [ "$edition" = Quibbet_CD ] && prefix="Quibbet Starter Kit"

  caption=$(driver visible "$program" QuibbetLauncher 30) || { fail "showed no start screen"; kill "$pid"; continue; }
  [ "$caption" = "$prefix - Brought to you by BrandOne" ] || fail "the caption reads \"$caption\""
  client_area QuibbetLauncher "$(px 9510)x$(px 6030)"
  centred QuibbetLauncher
  sleep 0.5
  import -window root "$shots/$edition-main.png"
  # The tutorials button shows its picture, 121 x 51, in the middle of its
  # 125 x 55 pixels, pixel for pixel.
  tutorials=tutorials.bmp
  [ "$edition" = Quibbet_CD ] && tutorials=tutorials_cd.bmp
  button_top=2655
  [ "$edition" = Quibbet ] || button_top=2640
  convert "$shots/$edition-main.png" -crop "121x51+$((left + $(px 120) + 2))+$((top + $(px $button_top) + 2))" \
    +repage "$shots/$edition-tutorials.png"
  differ=$(compare -metric AE "$shots/$edition-tutorials.png" "$art/$tutorials" null: 2>&1)
  [ "$differ" = 0 ] || fail "the tutorials button differs from its picture in $differ pixels"

  xdotool key F1
  caption=$(driver visible "$program" QuibbetHelp 10) || fail "F1 showed no help window"
  [ "$caption" = "$prefix - Help" ] || fail "the help window's caption reads \"$caption\""
  client_area QuibbetHelp "$(px 7275)x$(px 5280)"
  sleep 0.5
  import -window root "$shots/$edition-help.png"
  centred QuibbetHelp

  kill -0 "$pid" 2>/dev/null || fail "ended before its pictures were taken"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  echo "$edition: $shots/$edition-main.png $shots/$edition-help.png"
done
exit $failed
