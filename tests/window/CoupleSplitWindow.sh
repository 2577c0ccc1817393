#!/usr/bin/env bash
# Starts the program in a real X server (Xvfb) with the husband's input file
# and works "맞벌이 배분..." as a person does: the title band's menu opened
# with the pointer, the item chosen with the keys, the wife's file chosen in
# the file dialog by typing its name, the split applied with its access key.
# Checks that the wife's file took the father and that the form's result no
# longer claims him (the report's figures, worked by hand below).
# COUPLE_SHOT=path keeps a picture of the dialog with the split shown.
# Usage: CoupleSplitWindow.sh <wendrup>
set -euo pipefail
program=$1
source "$(dirname "$0")/XvfbSession.sh"
start_display 1024x768  # the screen people use
stand_in_opener 0  # takes the report as a browser would
click() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; sleep 0.2; }
keys() { xdotool key --delay 40 "$@"; sleep 0.2; }
wait_window() {  # the visible window named exactly $1
  local id
  id=$(timeout 10 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1) || true
  [[ -n "$id" ]] || { shoot; fail "no window \"$1\""; }
  xdotool windowfocus --sync "$id"
  sleep 0.3
}

# The father (1936, 2,500,000 of medical) with the husband costs the couple
# 5,290,582 + 2,426,490 = 7,717,072; with the wife 5,888,982 + 1,715,890 =
# 7,604,872, 112,200 less.
cat > "$work/h.txt" <<'EOF'
Self=Male 1970-01-01
Person=Parent Male 1936-05-05 Label=아버지 Medical=2,500,000
TotalSalary=60,000,000
NationalPension=1,944,000
HealthInsurance=1,500,000
EmploymentInsurance=270,000
EOF
cat > "$work/w.txt" <<'EOF'
# 아내
Self=Female 1972-01-01
TotalSalary=40,000,000
NationalPension=1,800,000
HealthInsurance=1,000,000
EmploymentInsurance=180,000
EOF
start_program --no-notices "$work/h.txt"

click 200 20 3                 # the title band's menu
keys Up Up Return              # from the end: past the about item to "맞벌이 배분..."
wait_window '맞벌이 배분'
keys alt+f                     # "배우자 파일 선택(&F)..."
wait_window '배우자의 입력 파일'
xdotool type --delay 20 "$work/w.txt"
keys Return
wait_window '맞벌이 배분'
shoot
[[ -n "${COUPLE_SHOT:-}" ]] && cp "$work/shot.png" "$COUPLE_SHOT"
keys alt+a                     # "적용(&A)"
wait_until_closed '맞벌이 배분' "the split was not applied"
grep -q '^Person=Parent Male 1936-05-05 Label=아버지 Medical=2,500,000$' "$work/w.txt" ||
  fail "the wife's file did not take the father: $(cat "$work/w.txt")"
grep -q '^# 아내$' "$work/w.txt" || fail "the wife's file lost its comment"
xdotool windowfocus --sync "$window"

click 131 496                  # the result button
click 234 496                  # the save button
report="$TMPDIR/result_back_tax.html"
for _ in $(seq 30); do [[ -s "$report" ]] && break; sleep 0.2; done
[[ -s "$report" ]] || { shoot; fail "no report saved"; }
# The husband alone: line 22 13,750,000 + 15,000,000 x 5% = 14,500,000,
# line 23 45,500,000; line 40 1,770,000 (insurance); line 42 45,500,000 -
# 1,000,000 - 1,944,000 - 1,770,000 = 40,786,000; tax 40,786,000 x 17% -
# 1,080,000 = 5,853,620; credit 500,000; line 64 5,353,620 / 535,362 /
# 5,888,982.
figures=$(grep -o '[0-9,-]*원' "$report" | sort -u)
for figure in 40,786,000원 5,853,620원 5,353,620원 535,362원 5,888,982원; do
  grep -qx "$figure" <<< "$figures" || fail "the report lacks $figure: $(tr '\n' ' ' <<< "$figures")"
done

xdotool key Escape
wait_for_end
echo "couple split chosen with the pointer and keys, applied, both sides checked, clean exit"
