#!/usr/bin/env bash
# Puts Ziggle on the test display with a word balloon up and keeps a picture
# of it, once the picture shows what it must: Ziggle standing where the demo
# put him (his 128-pixel frame at 420, 300), the balloon above him with its
# tail towards him, and words in it; and the control still running.
set -euo pipefail
source "$(dirname "$0")/../../../scripts/env.sh"
: "${DISPLAY:?the tests run on an X server of their own}"
demo=$1
character=$(winepath -w "$build/host/kit-agent/Ziggle.acs")
mkdir -p "$build/shots"
shot="$build/shots/ziggle-balloon.png"
work=$(mktemp -d)
wine "$demo" "$character" still >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT

frameX=420 frameY=300 frame=128
balloonFill='#FFFFE1'  # the balloon's own colour

# Empty when the picture shows it all, else what it lacks.
lacks() {
  local bg figure box w h x y words
  bg=$(convert "$shot" -format '%[pixel:p{5,5}]' info:)
  convert "$shot" -crop ${frame}x${frame}+${frameX}+${frameY} +repage "$work/frame.png"
  convert -size ${frame}x${frame} xc:"$bg" "$work/desktop.png"
  figure=$(compare -metric AE "$work/frame.png" "$work/desktop.png" null: 2>&1 || true)
  [ "${figure%.*}" -ge 3000 ] 2>/dev/null || { echo "no Ziggle in his frame ($figure pixels)"; return; }

  box=$(convert "$shot" -fill black +opaque "$balloonFill" -fill white -opaque "$balloonFill" -trim \
        -format '%w %h %X %Y' info: 2>/dev/null || true)
  read -r w h x y <<<"$box"
  [ -n "${y:-}" ] && [ "$w" -gt 40 ] && [ "$h" -gt 30 ] || { echo "no balloon"; return; }
  [ $((y + h)) -le $((frameY + frame / 2)) ] || { echo "the balloon is not above Ziggle ($box)"; return; }
  [ $((x + w / 2)) -ge $frameX ] && [ $((x + w / 2)) -le $((frameX + frame)) ] ||
    { echo "the balloon is not over Ziggle ($box)"; return; }

  # The body's inside, without its edge, its round corners and its tail.
  words=$(convert "$shot" -crop $((w - 16))x$((h - 18 - 12))+$((x + 8))+$((y + 6)) +repage \
          -colorspace gray -threshold 50% -negate -format '%[fx:round(mean*w*h)]' info:)
  [ "$words" -ge 100 ] || { echo "no words in the balloon ($words dark pixels)"; return; }
}

sleep 2
missing="nothing taken"
for _ in $(seq 30); do
  kill -0 "$pid" || { echo "the demo ended early"; exit 1; }
  import -window root "$shot"
  missing=$(lacks)
  [ -z "$missing" ] && break
  sleep 0.5
done
[ -z "$missing" ] || { echo "the picture is wrong: $missing ($shot)"; exit 1; }
kill -0 "$pid" || { echo "the demo ended early"; exit 1; }
echo "picture: $shot"
