#!/usr/bin/env bash
# Starts the program in a real X server (Xvfb) and works it as a person
# does, with real pointer and key events: clicks into the edits and types,
# presses the spouse input box, steps a count with its arrow, scrolls the
# form and the result panel with their scroll bars, saves the report and
# checks its figures - so a lost click or keystroke fails the test. Checks
# that the window is an ordinary top-level window and a few pixels of the
# skin, and closes it with Escape, expecting a clean exit.
# Usage: RealWindow.sh <wendrup>
set -euo pipefail
program=$1
source "$(dirname "$0")/XvfbSession.sh"
start_display 1024x768
stand_in_opener 0  # takes the report as a browser would
start_program --no-notices

# An ordinary top-level window: no transient leader, not a modal dialog.
props=$(xprop -id "$window" WM_TRANSIENT_FOR _NET_WM_WINDOW_TYPE _NET_WM_STATE)
grep -q 'WM_TRANSIENT_FOR:  not found' <<< "$props" || fail "transient window: $props"
grep -q '_NET_WM_WINDOW_TYPE_NORMAL' <<< "$props" || fail "not a normal window: $props"
if grep -q '_NET_WM_STATE_MODAL' <<< "$props"; then fail "a modal window: $props"; fi

eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print "wx=" $4} /Absolute upper-left Y/ {print "wy=" $4}')"
pixel() {  # the colour at window point (x, y) of the last screenshot, as r,g,b
  convert "$work/shot.png" -format "%[fx:int(255*p{$(($1 + wx)),$(($2 + wy))}.r)],%[fx:int(255*p{$(($1 + wx)),$(($2 + wy))}.g)],%[fx:int(255*p{$(($1 + wx)),$(($2 + wy))}.b)]" info:
}
expect_pixel() {
  local got
  got=$(pixel "$1" "$2")
  [[ "$got" == "$3" ]] || fail "pixel ($1,$2) is $got, expected $3 ($4)"
}
# A fingerprint of the window's area (x, y, width, height) in the last screenshot.
area() { convert "$work/shot.png" -crop "$3x$4+$(($1 + wx))+$(($2 + wy))" +repage rgb:- | md5sum; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.2; }

# Window points of the 402 x 592 client area: the panels lie on the frame at
# (2, 78), 398 x 403; form points are those of the content plus (2, 78).
click 183 99                   # total salary, row 1: edit 141-222 x 13-29
xdotool type --delay 20 30000000
click 183 123                  # withheld tax, row 2: edit 141-222 x 37-53
xdotool type --delay 20 1000000
click 244 148                  # spouse input box, row 3: 225-260 x 60-80
click 258 220                  # up arrow of the children count, row 6: 253-260 x 141-145
xdotool key Tab                # leave the edits: the count regroups at rest

# The form's scroll bar runs down its right edge; clicks low in its trough
# page down a tenth of the way each.
shoot
before=$(area 2 78 380 403)
for _ in $(seq 12); do click 395 455; done
shoot
[[ $(area 2 78 380 403) != "$before" ]] || fail "the form's scroll bar did not scroll it"

click 131 496                  # the result button: 102 x 25 at (80, H - 108)
# The answer band over the top 30 pixels of the frame, in the light blue of
# a refund; the result panel lies below it and the band of the result view
# (its warnings and the tips button), whose height follows its font: its grid
# colour just above the first row, the first caption cell and the first
# value cell.
grid=""
for _ in $(seq 30); do
  shoot
  for y in $(seq 110 2 200); do
    if [[ $(pixel 200 "$y") == "183,183,183" ]]; then grid=$y; break; fi
  done
  [[ -n "$grid" ]] && break
  sleep 0.5
done
[[ -n "$grid" ]] || fail "the result view's grid is not shown"
expect_pixel 4 80 "226,238,252" "the answer band of a refund"
[[ $(pixel 200 $((grid - 1))) == "183,183,183" ]] && grid=$((grid - 1))
expect_pixel 200 $((grid + 3)) "230,230,230" "the result view's first caption cell"
expect_pixel 300 $((grid + 3)) "255,255,255" "the result view's first value cell"
expect_pixel 0 200 "156,180,214" "the left edge strip"
expect_pixel 401 200 "156,180,214" "the right edge strip"
before=$(area 2 78 380 403)
for _ in $(seq 3); do click 395 455; done
shoot
[[ $(area 2 78 380 403) != "$before" ]] || fail "the result panel's scroll bar did not scroll it"

click 234 496                  # the save button: 102 x 25 at (183, H - 108)
report="$TMPDIR/result_back_tax.html"
for _ in $(seq 30); do [[ -s "$report" ]] && break; sleep 0.2; done
[[ -s "$report" ]] || fail "no report saved"
# Salary 30,000,000, tax withheld 1,000,000, the spouse and one child
# (1,000,000 each): line 42 is the worked example's 15,750,000 less
# 2,000,000 = 13,750,000; tax 13,750,000 x 0.17 - 1,080,000 = 1,257,500;
# credit 500,000 (the cap); line 64 757,500 / 75,750 / 833,250; line 67
# 757,500 - 1,000,000 = -242,500: a refund of 242,500 / 24,250 / 266,750.
figures=$(grep -o '[0-9,-]*원' "$report" | sort -u)
for figure in 30,000,000원 757,500원 75,750원 833,250원 242,500원 24,250원 266,750원; do
  grep -qx "$figure" <<< "$figures" || fail "the report lacks $figure: $(tr '\n' ' ' <<< "$figures")"
done
grep -q '환급받을' "$report" || fail "the report does not show the refund caption"

xdotool key Escape
wait_for_end
echo "window worked with the pointer, report checked, clean exit"
