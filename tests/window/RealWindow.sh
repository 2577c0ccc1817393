#!/usr/bin/env bash
# Starts the program in a real X server (Xvfb), types the worked example with
# real key events, presses the result button, takes a screenshot, checks a
# few pixels of the skin and of the result view, and closes the window with
# Escape, expecting a clean exit.
# Usage: RealWindow.sh <wendrup>
set -euo pipefail
program=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$*" >&2; exit 1; }

# A display of our own: Xvfb picks a free number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

"$program" > "$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Wendrup 2008 - Orvanta$' | head -n 1)
[[ -n "$window" ]] || fail "no main window"
xdotool windowfocus --sync "$window"
sleep 0.5  # let the first amount edit take the focus

# The focus starts in the total-salary edit; Tab moves to the withheld tax.
xdotool type --delay 20 30000000
xdotool key Tab
xdotool type --delay 20 1000000
# The result button: 102 x 25 at (80, H - 108) of the 402 x 592 client area.
xdotool mousemove --window "$window" 131 496 click 1

eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print "wx=" $4} /Absolute upper-left Y/ {print "wy=" $4}')"
pixel() {  # the colour at window point (x, y) of the last screenshot, as r,g,b
  convert "$work/shot.png" -format "%[fx:int(255*p{$(($1 + wx)),$(($2 + wy))}.r)],%[fx:int(255*p{$(($1 + wx)),$(($2 + wy))}.g)],%[fx:int(255*p{$(($1 + wx)),$(($2 + wy))}.b)]" info:
}
expect_pixel() {
  local got
  got=$(pixel "$1" "$2")
  [[ "$got" == "$3" ]] || { cp "$work/shot.png" "${SHOT_ON_FAILURE:-/tmp/wendrup-window-failure.png}"; fail "pixel ($1,$2) is $got, expected $3 ($4)"; }
}
# The result panel lies on the frame at (2, 78): its grid colour just above
# the first row, the first caption cell and the first value cell. The keys
# and the click may still be on their way: wait for the grid to show.
for _ in $(seq 30); do
  import -window root "$work/shot.png"
  [[ $(pixel 200 87) == "183,183,183" ]] && break
  sleep 0.5
done
expect_pixel 200 87 "183,183,183" "the result view's grid"
expect_pixel 200 90 "230,230,230" "the result view's first caption cell"
expect_pixel 300 90 "255,255,255" "the result view's first value cell"
expect_pixel 0 200 "156,180,214" "the left edge strip"
expect_pixel 401 200 "156,180,214" "the right edge strip"

xdotool key Escape
for _ in $(seq 100); do kill -0 "$program_pid" 2> /dev/null || break; sleep 0.1; done
if kill -0 "$program_pid" 2> /dev/null; then fail "the program did not end on Escape"; fi
status=0
wait "$program_pid" || status=$?
[[ $status -eq 0 ]] || fail "the program ended with status $status: $(cat "$work/program.log")"
echo "window shown, result view checked, clean exit"
