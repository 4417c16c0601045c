#!/usr/bin/env bash
# Puts Ziggle on the test display with a word balloon up and keeps a picture
# of it, and checks that the control was still running when it was taken.
set -euo pipefail
source "$(dirname "$0")/../../../scripts/env.sh"
: "${DISPLAY:?the tests run on an X server of their own}"
demo=$1
character=$(winepath -w "$build/host/kit-agent/Ziggle.acs")
mkdir -p "$build/shots"
wine "$demo" "$character" still >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
sleep 5
kill -0 "$pid" || { echo "the demo ended early"; exit 1; }
import -window root "$build/shots/ziggle-balloon.png"
echo "picture: $build/shots/ziggle-balloon.png"
