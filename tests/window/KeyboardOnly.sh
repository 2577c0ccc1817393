#!/usr/bin/env bash
# Works the real window in a real X server (Xvfb) with the keyboard alone,
# as a person who uses no pointer does: types the salary and the tax
# withheld, presses the spouse and 부녀자 boxes with Space, steps a count
# with the arrow key, reaches the save button with Shift+Tab and presses it
# with Enter; then reads the figures from the saved report. The desktop's
# opener is a stand-in that fails, so the program must say where the report
# is; Enter closes that message and Escape the program.
# Usage: KeyboardOnly.sh <wendrup>
set -euo pipefail
program=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "$*" >&2
  exit 1
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
[[ -s "$work/display" ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
mkdir "$work/tmp" "$work/bin"
export TMPDIR="$work/tmp" XDG_CONFIG_HOME="$work" XDG_STATE_HOME="$work"
# No browser here: the opener says so by its status.
printf '#!/bin/sh\nexit 3\n' > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

"$program" --no-notices > "$work/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Wendrup 2008 - Orvanta$' | head -n 1)
[[ -n "$window" ]] || fail "no main window"
xdotool windowfocus --sync "$window"
sleep 0.5
key() { xdotool key --delay 30 "$@"; }

# The focus starts in the total salary.
xdotool type --delay 20 30000000
key Tab                          # 65.기납부세액
xdotool type --delay 20 1000000
key Tab space                    # the spouse's box (25.배우자공제): pressed
# The household button on the heading, the parents' count and its arrows,
# then the children's count.
key Tab Tab Tab Tab Tab
key Up                           # one child
# The children's arrows, then the counts of rows 7, 9, 10 and 11 with their
# arrows, then the box of 29.부녀자.
key --repeat 15 Tab
key space
# Back through those 22 stops to the total salary, then the start-over and
# the save buttons before it.
key --repeat 24 shift+Tab
key Return

report="$TMPDIR/result_back_tax.html"
for _ in $(seq 50); do [[ -s "$report" ]] && break; sleep 0.2; done
[[ -s "$report" ]] || fail "no report saved"
# Salary 30,000,000 and 1,000,000 withheld give line 42 15,750,000 (the worked
# example); less the spouse 1,000,000, one child 1,000,000 and 부녀자 500,000:
# 13,250,000. Tax 13,250,000 x 0.17 - 1,080,000 = 1,172,500; credit
# (1,172,500 - 500,000) x 0.3 + 275,000 = 476,750; line 64 695,750 / 69,575 /
# 765,325; line 67 695,750 - 1,000,000 = -304,250: a refund of 304,250 /
# 30,425 / 334,675.
figures=$(grep -o '[0-9,-]*원' "$report" | sort -u)
for figure in 30,000,000원 500,000원 13,250,000원 1,172,500원 476,750원 695,750원 69,575원 \
  765,325원 304,250원 30,425원 334,675원; do
  grep -qx "$figure" <<< "$figures" || fail "the report lacks $figure: $(tr '\n' ' ' <<< "$figures")"
done
grep -q '환급받을' "$report" || fail "the report does not show the refund caption"

# The opener failed: a message (titled with the program's title) says where
# the report is. Enter closes it.
message=$(timeout 15 xdotool search --sync --onlyvisible --name '^Orvanta$' | head -n 1) ||
  fail "no message that the report could not be opened"
xdotool windowfocus --sync "$message"
key Return
sleep 0.5
xdotool windowfocus --sync "$window"
key Escape
for _ in $(seq 100); do kill -0 "$program_pid" 2> /dev/null || break; sleep 0.1; done
if kill -0 "$program_pid" 2> /dev/null; then fail "the program did not end on Escape"; fi
status=0
wait "$program_pid" || status=$?
[[ $status -eq 0 ]] || fail "the program ended with status $status: $(cat "$work/program.log")"
echo "window worked with the keyboard alone, report checked, clean exit"
