#!/usr/bin/env bash
# Takes the roads out of the launcher with the real programs of the demo kit
# under Wine. Get Online and the tutorials start the stand-in kit programs
# (which log how they were started) behind the splash, and the launcher ends
# ten seconds later while the started program stays; a kit in a folder with
# blanks starts a sign-up program whose path has blanks, with its arguments;
# a kit without its sign-up program says so and gives the start screen back;
# a confirmed quit ends the launcher at once, or in Quibbet_CD eight seconds
# later.
# Scenarios that don't share a program run side by side to keep it short.
set -uo pipefail
source "$(dirname "$0")/../../scripts/env.sh"
: "${DISPLAY:?the tests run on an X server of their own}"
DRIVER=${DRIVER:-$build/win/launcher/tests/driver/driver.exe}
bash "$here/scripts/make-kit.sh" >/dev/null || exit 1
[ -f "$kit/C00/GetOn.exe" ] && [ -f "$kit/Tuts.exe" ] || { echo "the kit has no stand-ins"; exit 1; }

work="$build/roads"
shots="$build/shots"
rm -rf "$work"
mkdir -p "$work" "$shots"
# A copy of the kit that lacks its sign-up program.
nogeton="$work/kit-nogeton"
mkdir -p "$nogeton"
cp -r "$kit/Launcher.ini" "$kit/HTML" "$kit/Tuts.exe" "$kit/Quibbet.exe" "$kit/Quibbet_CD.exe" "$nogeton/"

# A copy of the kit in a folder with a blank, whose sign-up program lies in
# a folder with a blank too and is given arguments.
blanks="$work/kit with blanks"
mkdir -p "$blanks/Sign Up"
cp "$kit/Quibbet.exe" "$blanks/"
cp "$kit/C00/GetOn.exe" "$blanks/Sign Up/"
sed 's/^getOnlinePath=.*/getOnlinePath=\\Sign Up\\GetOn.exe \/from kit/' "$kit/Launcher.ini" >"$blanks/Launcher.ini"

winpath() { local p=$1; echo "Z:${p//\//\\}"; }
now() { date +%s.%N; }
since() { awk -v t="$1" -v n="$(now)" 'BEGIN { print n - t }'; }
# Sleeps until `seconds` after the time `base`.
sleep_until() { sleep "$(awk -v b="$1" -v s="$2" -v n="$(now)" 'BEGIN { d = b + s - n; print (d > 0 ? d : 0) }')"; }
driver() { timeout 40 wine "$DRIVER" "$@"; }

# Every Wine process the test starts ends with it, whatever happened.
cleanup() {
  [ -f "$work/pids" ] && while read -r p; do kill "$p" 2>/dev/null; done <"$work/pids"
  driver end 'Q:\Quibbet.exe' 'Q:\Quibbet2.exe' 'Q:\Quibbet_CD.exe' 'C00\GetOn.exe' 'Tuts.exe' \
    'kit-nogeton\Quibbet.exe' 'kit-nogeton\Quibbet_CD.exe' 'kit with blanks\Quibbet.exe' 'Sign Up\GetOn.exe' \
    >/dev/null 2>&1
  wait 2>/dev/null
}
trap cleanup EXIT

# Starts a launcher (a Windows path) from a folder, logging the stand-ins it
# starts to $work/<label>.log; waits until its start screen shows.
launch() {
  local label=$1 program=$2 folder=$3
  (cd "$folder" && QB_STANDIN_LOG="$(winpath "$work/$label.log")" exec wine "$program" </dev/null >/dev/null 2>&1) &
  pid=$!
  echo "$pid" >>"$work/pids"
  driver visible "$program" QuibbetLauncher 30 >/dev/null || { echo "$label: $program showed no start screen"; return 1; }
}

# Clicks a button of the start screen; `clicked` is the time just before.
click() {
  clicked=$(now)
  driver click "$1" "$2" || { echo "clicking $2 of $1 failed"; return 1; }
}

# The splash and the stand-in, once the stand-in has been moved off the
# splash: the whole screen, and each window cut out of it.
pictures() {
  local launcher=$1 standin=$2 splash_place standin_place
  driver visible "$standin" QuibbetStandIn 10 >/dev/null && driver move "$standin" QuibbetStandIn 24 24 || return 0
  sleep 0.5
  splash_place=$(driver rect "$launcher" QuibbetNowLoading) && standin_place=$(driver rect "$standin" QuibbetStandIn) ||
    return 0
  import -window root "$shots/roads-screen.png"
  convert "$shots/roads-screen.png" -crop "$splash_place" +repage "$shots/roads-splash.png"
  convert "$shots/roads-screen.png" -crop "$standin_place" +repage "$shots/roads-standin.png"
  echo "pictures: $shots/roads-screen.png $shots/roads-splash.png $shots/roads-standin.png"
}

# A road that starts a stand-in: its log line, the launcher running at 8 s
# and gone by 13 s after the click, the stand-in still there after that.
road() {
  local label=$1 launcher=$2 id=$3 standin=$4 expected=$5 folder=${6:-$kit} ok=0
  launch "$label" "$launcher" "$folder" || return 1
  click "$launcher" "$id" || return 1
  [ -n "${pictures:-}" ] && pictures "$launcher" "$standin"
  local log="$work/$label.log"
  for _ in $(seq 80); do grep -qFx -- "$expected" "$log" 2>/dev/null && break; sleep 0.1; done
  if ! grep -qFx -- "$expected" "$log" 2>/dev/null; then
    echo "$label: the stand-in did not log '$expected'; the log holds:"
    cat "$log" 2>/dev/null || echo "(nothing)"
    ok=1
  fi
  sleep_until "$clicked" 8
  kill -0 "$pid" 2>/dev/null || { echo "$label: the launcher ended before 8 s ($(since "$clicked") s)"; ok=1; }
  while kill -0 "$pid" 2>/dev/null && awk -v s="$(since "$clicked")" 'BEGIN { exit !(s < 13) }'; do sleep 0.2; done
  if kill -0 "$pid" 2>/dev/null; then
    echo "$label: the launcher was still running 13 s after the click"
    ok=1
  fi
  driver visible "$standin" QuibbetStandIn >/dev/null ||
    { echo "$label: the stand-in $standin did not outlive the launcher"; ok=1; }
  [ $ok -eq 0 ] && echo "$label: ok"
  return $ok
}

# The sign-up program is missing: a message titled with the edition's name,
# then the start screen again, without the splash, and no timed end.
missing_sign_up() {
  local label=nogeton launcher='kit-nogeton\Quibbet.exe' ok=0
  launch "$label" "$(winpath "$nogeton")\\Quibbet.exe" "$nogeton" || return 1
  click "$launcher" 302 || return 1
  local text
  if ! text=$(driver answer "$launcher" Quibbet 1); then
    echo "$label: no message box titled Quibbet"
    return 1
  fi
  echo "$label: the message said: ${text//$'\n'/ | }"
  driver visible "$launcher" QuibbetLauncher 5 >/dev/null || { echo "$label: the start screen did not come back"; ok=1; }
  driver visible "$launcher" QuibbetNowLoading >/dev/null && { echo "$label: the splash stayed"; ok=1; }
  [ -s "$work/$label.log" ] && { echo "$label: something was started:"; cat "$work/$label.log"; ok=1; }
  sleep_until "$clicked" 13
  kill -0 "$pid" 2>/dev/null || { echo "$label: the launcher ended"; ok=1; }
  kill "$pid" 2>/dev/null
  [ $ok -eq 0 ] && echo "$label: ok"
  return $ok
}

# Yes to the quit question: the launcher ends at once, or, when it opens the
# partner page instead (Quibbet_CD), keeps its window for 8 s and then ends.
quit() {
  local label=$1 program=$2 launcher=$3 folder=$4 delay=$5 ok=0
  launch "$label" "$program" "$folder" || return 1
  click "$launcher" 306 || return 1
  driver answer "$launcher" 'Are you sure you want to quit?' 6 >/dev/null || { echo "$label: no quit question"; return 1; }
  local answered
  answered=$(now)
  if [ "$delay" -gt 0 ]; then
    sleep_until "$answered" $((delay - 2))
    driver visible "$launcher" QuibbetLauncher >/dev/null ||
      { echo "$label: the start screen went before $delay s"; ok=1; }
    kill -0 "$pid" 2>/dev/null || { echo "$label: the launcher ended before $delay s"; ok=1; }
  fi
  while kill -0 "$pid" 2>/dev/null && awk -v s="$(since "$answered")" -v d="$delay" 'BEGIN { exit !(s < d + 3) }'; do
    sleep 0.2
  done
  kill -0 "$pid" 2>/dev/null && { echo "$label: the launcher was still running $((delay + 3)) s after Yes"; ok=1; }
  [ $ok -eq 0 ] && echo "$label: ok"
  return $ok
}

# Runs the scenarios (functions) side by side; false if any failed.
together() {
  local pids=() failed=0 i
  for scenario in "$@"; do
    ("$scenario") >"$work/$scenario.out" 2>&1 &
    pids+=($!)
  done
  for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || failed=1
    cat "$work/${*:$((i + 1)):1}.out"
  done
  return $failed
}

tab=$'\t'
getonline() { road getonline 'Q:\Quibbet.exe' 302 'C00\GetOn.exe' "GetOn.exe${tab}\"Q:\\\\C00\\GetOn.exe\"${tab}1"; }
tutorials() { road tutorials 'Q:\Quibbet.exe' 303 'Q:\Tuts.exe' "Tuts.exe${tab}\\Tuts.exe${tab}1"; }
getonline_blanks() {
  road getonline-blanks "$(winpath "$blanks")\\Quibbet.exe" 302 'Sign Up\GetOn.exe' \
    "GetOn.exe${tab}\"$(winpath "$blanks")\\Sign Up\\GetOn.exe\" /from kit${tab}1" "$blanks"
}
tutorials_Quibbet2() { road tutorials-Quibbet2 'Q:\Quibbet2.exe' 303 'Q:\Tuts.exe' "Tuts.exe${tab}\\Tuts.exe${tab}1"; }
tutorials_Quibbet_CD() { road tutorials-Quibbet_CD 'Q:\Quibbet_CD.exe' 303 'Q:\Tuts.exe' "Tuts.exe${tab}Tuts.exe${tab}1"; }
quit_Quibbet_CD() { quit quit-Quibbet_CD "$(winpath "$nogeton")\\Quibbet_CD.exe" 'kit-nogeton\Quibbet_CD.exe' "$nogeton" 8; }
quit_Quibbet2() { quit quit-Quibbet2 'Q:\Quibbet2.exe' 'Q:\Quibbet2.exe' "$kit" 0; }
end_stand_ins() { driver end 'C00\GetOn.exe' 'Q:\Tuts.exe' >/dev/null; }

started=$(now)
failed=0
together tutorials missing_sign_up quit_Quibbet_CD quit_Quibbet2 getonline_blanks || failed=1
end_stand_ins
# Get Online alone on the screen, for the pictures: this road draws the
# splash before it starts the program.
pictures=1 getonline || failed=1
end_stand_ins
# The two editions whose tutorials command differs; both start Q:\Tuts.exe.
together tutorials_Quibbet2 tutorials_Quibbet_CD || failed=1

echo "roads: $(since "$started") s"
exit $failed
