#!/usr/bin/env bash
# Starts the program in a real X server (Xvfb) and enters a household as a
# person does: clicks the salary and the tax withheld and types them, opens
# the household dialog with the pointer (the button on the dependants'
# heading), enters the taxpayer and five persons with the keyboard alone,
# applies with Ctrl+Enter, saves the report with the pointer and checks its
# figures, worked by hand below. HOUSEHOLD_SHOT=path keeps a picture of the
# filled dialog.
# Usage: HouseholdWindow.sh <wendrup>
set -euo pipefail
program=$1
source "$(dirname "$0")/XvfbSession.sh"
start_display 1366x768  # a laptop's screen: the dialog fits with room to spare
mkdir "$work/state"
export XDG_STATE_HOME="$work/state"  # the inputs kept at quit
stand_in_opener 0  # takes the report as a browser would
start_program
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.2; }
keys() { xdotool key --delay 30 "$@"; sleep 0.1; }
type_text() { xdotool type --delay 30 "$1"; sleep 0.1; }

# Window points: the form lies on the frame at (2, 78).
click 183 99                   # total salary, row 1
type_text 30000000
click 183 123                  # withheld tax, row 2
type_text 1000000
click 192 179                  # "가족 명세...": content (140, 91), 100 x 20
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^가족 명세$' | head -n 1)
[[ -n "$dialog" ]] || fail "the household dialog did not open"
xdotool windowfocus --sync "$dialog"
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$dialog")"
(( X >= 0 && Y >= 0 && X + WIDTH <= 1366 && Y + HEIGHT <= 768 && WIDTH < 1366 * 19 / 20 )) ||
  fail "the household dialog does not fit 1366x768 with room: ${WIDTH}x${HEIGHT}+${X}+${Y}"

# The focus starts on the taxpayer's sex (남).
keys Tab; type_text 19700501          # the taxpayer's birth date
# A new row is a child and has the focus on its relation; Home is 배우자,
# one down 직계존속; the sex list starts at 남, one down is 여.
keys alt+n Home Tab Down Tab; type_text 19720303           # the wife, no income
keys alt+n Home Down Tab Tab; type_text 19370302           # the father
keys Tab Tab Tab; type_text 아버지                         # to the label
keys Tab Tab Tab Tab Tab; type_text 1200000                # past 삭제 to his medical expenses
keys alt+n Home Down Tab Down Tab; type_text 19551111      # the mother: under 55
keys alt+n Tab Tab; type_text 20010630                     # a son of 7
keys --repeat 11 Tab; type_text 2500000                     # past 삭제 to his school fees
keys alt+n Tab Down Tab; type_text 20080210                # a daughter born in 2008
sleep 0.3
shoot
[[ -n "${HOUSEHOLD_SHOT:-}" ]] && cp "$work/shot.png" "$HOUSEHOLD_SHOT"
keys ctrl+Return                                           # apply
wait_until_closed '가족 명세' "Ctrl+Enter did not apply the household"
xdotool windowfocus --sync "$window"

click 131 496                  # the result button: 102 x 25 at (80, H - 108)
click 234 496                  # the save button: 102 x 25 at (183, H - 108)
report="$TMPDIR/result_back_tax.html"
for _ in $(seq 30); do [[ -s "$report" ]] && break; sleep 0.2; done
[[ -s "$report" ]] || { shoot; fail "no report saved"; }

# Worked by hand. Salary 30,000,000: line 22 12,250,000, line 23 17,750,000.
# The wife counts (1,000,000); the father, born before 1949 and before
# 1939, counts as 직계존속 (1,000,000) and 70 or more (1,500,000); the
# mother, born after 1953, not; the son (after 1988) and the daughter count
# as children (2 x 1,000,000), the daughter also for child care (born after
# 2001: 1,000,000) and birth (2,000,000); two children give line 31
# 2 x 1,000,000 - 1,500,000 = 500,000. Line 26: 3명, 3,000,000.
# Personal lines 24-31: 1,000,000 + 1,000,000 + 3,000,000 + 1,500,000 +
# 1,000,000 + 2,000,000 + 500,000 = 10,000,000.
# Medical 1,200,000 - 3 % of the salary (900,000) = 300,000 (line 35);
# school fees 2,500,000 counted up to 2,000,000 (line 36); line 40
# 2,300,000 (above the standard 1,000,000).
# Line 42: 17,750,000 - 10,000,000 - 2,300,000 = 5,450,000; tax
# 5,450,000 x 0.08 = 436,000; credit 436,000 x 0.55 = 239,800; line 64
# 196,200 / 19,620 / 215,820; line 67 196,200 - 1,000,000 = -803,800: a
# refund of 803,800 / 80,380 / 884,180.
figures=$(grep -o '[0-9,-]*[원명]' "$report" | sort -u)
for figure in 30,000,000원 3,000,000원 1,500,000원 500,000원 300,000원 2,300,000원 \
  5,450,000원 436,000원 239,800원 196,200원 215,820원 803,800원 80,380원 884,180원 3명 2명; do
  grep -qx "$figure" <<< "$figures" || fail "the report lacks $figure: $(tr '\n' ' ' <<< "$figures")"
done
# Line 26 as a row: its head count, then its amount.
tr -d '\n' < "$report" | grep -q '&nbsp;3명</td>[^&]*&nbsp;3,000,000원' ||
  fail "line 26 is not 3명, 3,000,000원"
grep -q '환급받을' "$report" || fail "the report does not show the refund caption"

xdotool key Escape
wait_for_end
echo "household entered with the pointer and keys, report checked, clean exit"
