#!/usr/bin/env bash
# The example household of the README (examples/household.txt) entered in
# a real X server (Xvfb) at 1024x768 with the keyboard alone, as the README
# says: the household dialog opened from the form by Tab and Space, every
# field reached with Enter, the persons added with Alt+N, applied with
# Ctrl+Enter; then the report saved with the keyboard and its figures
# checked against the working below. The dialog must fit the screen with
# the verdicts in sight. HOUSEHOLD_SHOT=path keeps a picture of the filled
# dialog.
# Usage: HouseholdKeyboard.sh <wendrup>
set -euo pipefail
program=$1
source "$(dirname "$0")/XvfbSession.sh"
start_display 1024x768
stand_in_opener 0  # takes the report as a browser would
start_program --no-notices
keys() { xdotool key --delay 40 "$@"; sleep 0.1; }
type_text() { xdotool type --delay 30 "$1"; sleep 0.1; }
# Pixels of the screen's region $2 (WxH+X+Y) drawn in about colour $1 (text
# is smoothed at its edges).
pixels_of() {
  convert "$work/shot.png" -crop "$2" +repage -fuzz 12% -fill black +opaque "$1" \
    -fill white -opaque "$1" \
    -format '%[fx:round(mean*w*h)]' info:
}

# The focus starts in the total salary.
type_text 30000000
keys Tab; type_text 1000000              # 65.기납부세액
keys Tab Tab space                       # past 25's 입력 box to "가족 명세...", pressed
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^가족 명세$' | head -n 1)
[[ -n "$dialog" ]] || { shoot; fail "the household dialog did not open"; }
xdotool windowfocus --sync "$dialog"
sleep 0.3
# The whole dialog on the screen.
eval "$(xdotool getwindowgeometry --shell "$dialog")"
(( X >= 0 && Y >= 0 && X + WIDTH <= 1024 && Y + HEIGHT <= 768 )) ||
  fail "the household dialog does not fit 1024x768: ${WIDTH}x${HEIGHT}+${X}+${Y}"
region="${WIDTH}x${HEIGHT}+${X}+${Y}"

# The taxpayer: the focus on the sex (남); a married woman born 1970-05-01.
keys Down Return; type_text 19700501
keys Return space
# A new person is a child, the focus on its relation (배우자, 직계존속, 자녀,
# 형제자매: Home is the first, End the last); its sex starts at 남. Enter
# passes by the marks a relation has not (adoption for all but a child,
# living apart for a spouse).
keys alt+n Home Return Return; type_text 19680203                # the husband
keys Return Return Return; type_text 5500000                     # to his salary
keys alt+n Home Down Return Return; type_text 19370302           # the father
keys Return Return Return; type_text 아버지                        # to the name
keys Return Return Return Return; type_text 1200000              # to his medical
keys alt+n Home Down Return Down Return; type_text 19551111      # the mother
keys alt+n Return Down Return; type_text 20080210                # a daughter of 2008
keys alt+n Return Return; type_text 20010630                     # a son,
keys Return Return space                                         # adopted in 2008
keys --repeat 8 Return; type_text 2500000                        # his school fees
keys alt+n End Return Down Return; type_text 19900105            # a sister,
keys Return space                                                # disabled,
keys --repeat 10 Return; type_text 3000000                        # her special education
keys alt+n Return Return; type_text 19780909                     # a son of 30,
keys Return space                                                # disabled,
keys --repeat 6 Return; keys space                               # over the income limit
sleep 0.5
shoot
[[ -n "${HOUSEHOLD_SHOT:-}" ]] && cp "$work/shot.png" "$HOUSEHOLD_SHOT"
# The verdicts are in sight: the last persons', green where a person counts
# (the sister) and red where not (the older son).
green=$(pixels_of 'rgb(0,110,40)' "$region")
red=$(pixels_of 'rgb(170,40,40)' "$region")
(( green > 50 && red > 50 )) || fail "the verdicts are not in sight: $green green, $red red pixels"

keys ctrl+Return                                                 # apply
wait_until_closed '가족 명세' "Ctrl+Enter did not apply the household"
xdotool windowfocus --sync "$window"
sleep 0.3
# Back on "가족 명세...": before it 65 and 21 (25's box is locked now), the
# notice link and the calculator above the form, then round to the
# start-over and the save buttons.
keys shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab Return

report="$TMPDIR/result_back_tax.html"
for _ in $(seq 30); do [[ -s "$report" ]] && break; sleep 0.2; done
[[ -s "$report" ]] || { shoot; fail "no report saved"; }

# Worked by hand. Salary 30,000,000: line 22 12,250,000, line 23 17,750,000.
# The husband's salary 5,500,000 less its deduction of 5,250,000 is 250,000
# of income: he counts (line 25 1,000,000). The father (born by 1948, and
# by 1938) counts as 직계존속 and as 70 or more (1,500,000); the mother (born
# after 1953) not; the daughter and the adopted son (born from 1988) and the
# disabled sister (born from 1988) count: line 26 4명, 4,000,000; the sister
# is disabled (line 28 2,000,000); the daughter, born after 2001, for child
# care (line 30 1,000,000); both children born or adopted in 2008 (line 30-1
# 2 x 2,000,000); two children: line 31 2 x 1,000,000 - 1,500,000 =
# 500,000; a married woman: 부녀자 500,000. The older son, over the income
# limit, counts for nothing. Lines 24-31: 1,000,000 + 1,000,000 + 4,000,000
# + 1,500,000 + 2,000,000 + 500,000 + 1,000,000 + 4,000,000 + 500,000 =
# 15,500,000. Medical 1,200,000 - 3 % of the salary (900,000) = 300,000;
# education: the son's 2,500,000 up to 2,000,000 and the sister's 3,000,000
# in full, 5,000,000; line 40 5,300,000. Line 42: 17,750,000 - 15,500,000 -
# 5,300,000 is below 0, so 0: no tax, and the 1,000,000 withheld comes back
# with its 100,000 of local tax: a refund of 1,000,000 / 100,000 / 1,100,000.
figures=$(grep -o '[0-9,-]*[원명]' "$report" | sort -u)
for figure in 30,000,000원 4,000,000원 1,500,000원 2,000,000원 500,000원 300,000원 5,000,000원 \
  5,300,000원 1,000,000원 100,000원 1,100,000원 4명 2명; do
  grep -qx "$figure" <<< "$figures" || fail "the report lacks $figure: $(tr '\n' ' ' <<< "$figures")"
done
tr -d '\n' < "$report" | grep -q '&nbsp;4명</td>[^&]*&nbsp;4,000,000원' ||
  fail "line 26 is not 4명, 4,000,000원"
grep -q '환급받을' "$report" || fail "the report does not show the refund caption"

xdotool windowfocus --sync "$window"
keys Escape
wait_for_end
echo "the README's household entered by keys at 1024x768, verdicts in sight, report checked, clean exit"
