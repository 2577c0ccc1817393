#!/usr/bin/env bash
# Nothing typed is lost, however the program ends. In a real X server
# (Xvfb), with real keys: types a salary and the tax withheld and ends the
# program with Escape on a command button; the next start offers the kept
# inputs back in a band whose 불러오기 has the focus, and Enter brings them
# back. Then the same after the process is killed outright (SIGKILL) a
# moment after the typing, and after a SIGTERM (a logout) at once; then by
# the title band's menu, opened with F10 and with the Menu key. Each time
# the save button writes the report, whose figures show what came back.
# Usage: KeptInputs.sh <wendrup>
set -euo pipefail
program=$1
source "$(dirname "$0")/XvfbSession.sh"
start_display 1024x768
stand_in_opener 0  # takes the report as a browser would
key() { xdotool key --delay 40 "$@"; }
report="$TMPDIR/result_back_tax.html"

# Enter on the band's 불러오기, then the save button: from the total salary
# back past the notice link and the calculator, round to 다시하기 and 저장하기.
restore_and_save() {
  rm -f "$report"
  key Return
  sleep 0.3
  key shift+Tab shift+Tab shift+Tab shift+Tab Return
  for _ in $(seq 50); do [[ -s "$report" ]] && break; sleep 0.2; done
  [[ -s "$report" ]] || fail "$1: no report saved"
}
expect_figures() {  # what: the report holds each figure after it
  local what=$1
  shift
  local figures
  figures=$(grep -o '[0-9,-]*원' "$report" | sort -u)
  for figure in "$@"; do
    grep -qx "$figure" <<< "$figures" || fail "$what: the report lacks $figure: $(tr '\n' ' ' <<< "$figures")"
  done
}

# 1. Escape on a command button ends the program, as it always has.
start_program --no-notices
xdotool type --delay 20 30000000
key Tab
xdotool type --delay 20 1000000
# Back from 65 past the total salary, the notice link and the calculator to
# 다시하기, and Escape there.
key shift+Tab shift+Tab shift+Tab shift+Tab Escape
wait_for_end
start_program --no-notices
# The worked example: salary 30,000,000 and 1,000,000 withheld give line 42
# 15,750,000 and a tax of 1,597,500.
restore_and_save "after Escape"
expect_figures "after Escape" 30,000,000원 1,000,000원 15,750,000원 1,597,500원
key Escape  # on 저장하기
wait_for_end

# 2. Killed outright a moment after the typing. Typing on the band's button
# puts the band away and types into the total salary.
start_program --no-notices
xdotool type --delay 20 45000000
sleep 1.5
kill -KILL "$program_pid"
wait "$program_pid" 2>> "$work/kill.log" || true
start_program --no-notices
restore_and_save "after SIGKILL"
expect_figures "after SIGKILL" 45,000,000원
key Escape
wait_for_end

# 3. A logout's SIGTERM just after the last key: the program ends as by its
# close box, with status 0, keeping what was typed.
start_program --no-notices
xdotool type --delay 20 52000000
sleep 0.2  # the keys sent have reached the window (a logout comes later still)
kill -TERM "$program_pid"
wait_for_end
start_program --no-notices
restore_and_save "after SIGTERM"
expect_figures "after SIGTERM" 52,000,000원
key Escape
wait_for_end
# 4. The band put away with Escape, which ends nothing; the title band's
# menu, opened with F10 and then with the Menu key, brings the inputs back by
# its access key L (지난 입력 불러오기).
for menu_key in F10 Menu; do
  start_program --no-notices
  key Escape
  sleep 0.3
  kill -0 "$program_pid" 2>> "$work/kill.log" || fail "Escape on the band ended the program"
  rm -f "$report"
  key "$menu_key"
  sleep 0.5
  key l
  sleep 0.3
  # The focus stayed in the total salary: back to 저장하기 as before.
  key shift+Tab shift+Tab shift+Tab shift+Tab Return
  for _ in $(seq 50); do [[ -s "$report" ]] && break; sleep 0.2; done
  [[ -s "$report" ]] || fail "$menu_key: no report saved"
  expect_figures "$menu_key, L" 52,000,000원
  key Escape
  wait_for_end
done
echo "the inputs came back after Escape, SIGKILL and SIGTERM, and by the menu's keys"
