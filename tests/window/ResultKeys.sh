#!/usr/bin/env bash
# The result view in a real X server (Xvfb) with real keys alone: types the
# worked example, reaches 결과보기 with Shift+Tab and presses it with Space,
# Tabs into the figures and walks them with Down, then checks on the screen
# that the current row is framed, that its working shows below it without
# the mouse, and that Escape hides the tip and Up brings it back a row higher.
# RESULT_SHOT names a file to keep the screenshot with a working shown.
# Usage: ResultKeys.sh <wendrup>
set -euo pipefail
program=$1
source "$(dirname "$0")/XvfbSession.sh"
start_display 1024x768
start_program --no-notices
key() { xdotool key --delay 60 "$@"; sleep 0.4; }
eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print "wx=" $4} /Absolute upper-left Y/ {print "wy=" $4}')"
pixel() {  # the colour at window point (x, y) of the last screenshot, as r,g,b
  convert "$work/shot.png" -format "%[fx:int(255*p{$(($1 + wx)),$(($2 + wy))}.r)],%[fx:int(255*p{$(($1 + wx)),$(($2 + wy))}.g)],%[fx:int(255*p{$(($1 + wx)),$(($2 + wy))}.b)]" info:
}
# The screen's area (x, y, width, height), window coordinates, as a fingerprint.
area() { convert "$work/shot.png" -crop "$3x$4+$(($1 + wx))+$(($2 + wy))" +repage rgb:- | md5sum; }
# The top of the current row's frame on column 200 (the dark blue of its
# upper strip, 3 pixels), or nothing.
frame_top() {
  for y in $(seq 80 480); do
    if [[ $(pixel 200 "$y") == "0,56,140" ]]; then echo "$y"; return; fi
  done
}

# The focus starts in the total salary: the worked example.
xdotool type --delay 20 30000000
key Tab
xdotool type --delay 20 1000000
# Back past the salary, the notice link and the calculator above the form,
# and round to the start-over, save and result buttons under it.
key --repeat 6 shift+Tab
key space
# The answer band has the focus; Tab to 절세 도움말, Tab into the figures at
# line 21, Down to line 22.
key Tab Tab
shoot
first=$(frame_top)
[[ -n "$first" ]] || fail "no row is framed as current after Tab into the figures"
key Down
shoot
second=$(frame_top)
[[ -n "$second" ]] || fail "no row is framed as current after Down"
# Rows stand 22 pixels apart.
[[ $((second - first)) -eq 22 ]] || fail "Down moved the frame from $first to $second"
with_tip=$(area 10 $((second + 26)) 380 40)
[[ -n "${RESULT_SHOT:-}" ]] && cp "$work/shot.png" "$RESULT_SHOT"

# The tip below the row is the working: Escape takes it away, the row's
# frame stays; Up shows line 21's working below line 21.
key Escape
shoot
[[ $(frame_top) == "$second" ]] || fail "Escape moved the current row"
[[ $(area 10 $((second + 26)) 380 40) != "$with_tip" ]] || fail "no working shown below the row"
key Up
shoot
[[ $(frame_top) == "$first" ]] || fail "Up did not go back to line 21"
[[ $(area 10 $((first + 26)) 380 40) != "$(area 10 $((second + 48)) 380 40)" ]] ||
  fail "no working below line 21"
echo "the figures walked by keys, the working shown without the mouse"
