#!/usr/bin/env bash
# Lays out the demo kit as it lies on the medium and maps it as drive Q: of
# the build's Wine prefix. Every program of the kit must have been built.
set -euo pipefail
source "$(dirname "$0")/env.sh"

mkdir -p "$kit/Agent" "$kit/C00"
cp -r "$here/kit/." "$kit/"
copy() {
  [ -e "$1" ] || { echo "make-kit: $1 is missing: run scripts/build.sh" >&2; exit 1; }
  cp -r "$1" "$2"
}
for exe in Quibbet Quibbet2 Quibbet_CD; do
  copy "$build/win/launcher/$exe.exe" "$kit/"
done
# Stand-ins for the kit's own sign-up program and tutorial player.
copy "$build/win/launcher/standins/GetOn.exe" "$kit/C00/"
copy "$build/win/launcher/standins/Tuts.exe" "$kit/"
# The help agent with its character and recorded speech.
copy "$build/win/agent/QuibbetHelp1.exe" "$kit/Agent/"
copy "$build/host/kit-agent/Ziggle.acs" "$kit/Agent/"
copy "$build/host/kit-agent/WAV" "$kit/Agent/"

map_kit_drive
echo "kit: $kit (drive Q: in $WINEPREFIX)"
