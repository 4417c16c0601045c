# Sourced by the other scripts and by the Windows tests' runner: where things
# are, and the one place that says how Wine runs the kit's programs here.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD_DIR:-$here/build}
kit=$build/kit
export WINEPREFIX="$build/wineprefix" WINEARCH=win32 WINEDEBUG=${WINEDEBUG:--all}
# No first-run prompts for components the kit does not use.
export WINEDLLOVERRIDES="mscoree,mshtml="

# Whether the build's Wine prefix has been made (scripts/setup.sh makes it).
have_prefix() { [ -f "$WINEPREFIX/system.reg" ]; }

# Maps the demo kit as drive Q: of the prefix, so that root-relative kit paths
# such as "\Tuts.exe" resolve on the kit as they do on the CD. Only a prefix
# that exists gets the drive: Wine skips its own drives in a prefix that holds
# nothing but a drive folder, and then never finishes making it.
map_kit_drive() {
  have_prefix || return 0
  ln -sfn "$kit" "$WINEPREFIX/dosdevices/q:"
}

# Starts an X server of our own on a free display and exports DISPLAY; it is
# stopped when the calling script exits. Fails when the server never answers.
start_xvfb() {
  local n
  for n in $(seq 91 140); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    trap 'kill $xvfb_pid 2>/dev/null; wineserver -k 2>/dev/null || true' EXIT
    for _ in $(seq 100); do
      xdpyinfo >/dev/null 2>&1 && return 0
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    echo "the X server on $DISPLAY never answered" >&2
    return 1
  done
  echo "no free X display" >&2
  return 1
}
