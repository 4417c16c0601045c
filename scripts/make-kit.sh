#!/usr/bin/env bash
# Lays out the demo kit as it lies on the medium and maps it as drive Q: of
# the build's Wine prefix, so that root-relative kit paths such as "\Tuts.exe"
# resolve on the kit as they do on the CD.
set -euo pipefail
source "$(dirname "$0")/env.sh"

mkdir -p "$kit"
cp -r "$here/kit/." "$kit/"
for exe in Quibbet Quibbet2 Quibbet_CD; do
  [ -f "$build/win/launcher/$exe.exe" ] && cp "$build/win/launcher/$exe.exe" "$kit/"
done
for f in "$build"/win/kit-extra/*; do
  [ -e "$f" ] && cp -r "$f" "$kit/"
done

mkdir -p "$WINEPREFIX/dosdevices"
ln -sfn "$kit" "$WINEPREFIX/dosdevices/q:"
echo "kit: $kit (drive Q: in $WINEPREFIX)"
