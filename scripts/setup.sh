#!/usr/bin/env bash
# Installs everything the kit needs on a Debian machine and prepares a Wine
# prefix of the build folder's own. Safe to run again: each step checks first.
set -euo pipefail

source "$(dirname "$0")/env.sh"

packages=(
  cmake ninja-build g++ clang libclang-rt-14-dev googletest
  g++-mingw-w64-i686 binutils-mingw-w64-i686
  wine wine32:i386 fonts-wine
  xvfb xdotool x11-utils imagemagick
  libstb-dev fonts-dejavu-core espeak-ng
)

sudo_=""
[ "$(id -u)" -eq 0 ] || sudo_="sudo"

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if ! dpkg --print-foreign-architectures | grep -qx i386; then
    $sudo_ dpkg --add-architecture i386
  fi
  $sudo_ apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The Wine prefix lives under the build folder so that nothing of the user's
# own Wine setup is touched and a fresh build starts from a known state. A
# folder left without the prefix's registry is no prefix: Wine would take it
# as one and never finish making it, so it is made afresh.
if ! have_prefix; then
  rm -rf "$WINEPREFIX"
  mkdir -p "$build"
  wineboot -i >/dev/null 2>&1 || true
  wineserver -w || true
  have_prefix || { echo "setup: Wine did not make its prefix in $WINEPREFIX" >&2; exit 1; }
fi
map_kit_drive
# Debian's Wine does not look in its own font folder: give the prefix Wine's
# fonts, so that "MS Sans Serif" has its real widths and title-bar buttons
# draw their symbols.
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
cp -n /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true

# Every program of the prefix runs on one Wine desktop of its own: windows get
# frames and a tray, and showing a window does not wait on the X server.
if ! grep -q '"Desktop"="Default"' "$WINEPREFIX/user.reg" 2>/dev/null; then
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
  wineserver -w || true
fi
echo "setup: ready (prefix $WINEPREFIX)"
