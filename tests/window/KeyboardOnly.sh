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
source "$(dirname "$0")/XvfbSession.sh"
start_display 1024x768
stand_in_opener 3  # no browser here: the opener says so by its status
start_program --no-notices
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
# Back through those 22 stops to the total salary, then the notice link and
# the calculator above the form, and round to the start-over and the save
# buttons under it.
key --repeat 26 shift+Tab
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
wait_for_end
echo "window worked with the keyboard alone, report checked, clean exit"
