# Shared by the real-window tests, sourced after `set -euo pipefail`: a
# scratch directory, a display of our own (Xvfb), a stand-in for the
# desktop's opener, and the program started in that display.
#   start_display WIDTHxHEIGHT   Xvfb on a free display number, as DISPLAY
#   stand_in_opener STATUS       xdg-open that takes the page and exits STATUS
#   start_program ARGS...        the program ($program) and its main window ($window)
#   wait_for_end                 waits for the program after it was told to quit
#   shoot                        a screenshot of the whole screen, as $work/shot.png
#   wait_until_closed TITLE WHY  waits a few seconds for the window TITLE to go,
#                                else fails saying WHY
# The report goes to $work/tmp and the kept inputs and settings to $work.
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>> "$work/kill.log" || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  [[ -f "$work/shot.png" ]] && cp "$work/shot.png" "${SHOT_ON_FAILURE:-/tmp/wendrup-window-failure.png}"
  echo "$*" >&2
  exit 1
}

start_display() {
  # Xvfb picks a free number and writes it to fd 3.
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
  pids+=($!)
  for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
  [[ -s "$work/display" ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=":$(cat "$work/display")"
  unset QT_QPA_PLATFORM WAYLAND_DISPLAY
  mkdir -p "$work/tmp" "$work/bin"
  export TMPDIR="$work/tmp" XDG_CONFIG_HOME="$work" XDG_STATE_HOME="$work"
  export PATH="$work/bin:$PATH"
}

stand_in_opener() {
  printf '#!/bin/sh\nexit %d\n' "$1" > "$work/bin/xdg-open"
  chmod +x "$work/bin/xdg-open"
}

start_program() {
  "$program" "$@" > "$work/program.log" 2>&1 &
  program_pid=$!
  pids+=("$program_pid")
  window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Wendrup 2008 - Orvanta$' | head -n 1)
  [[ -n "$window" ]] || fail "no main window"
  xdotool windowfocus --sync "$window"
  sleep 0.5
}

wait_for_end() {
  for _ in $(seq 100); do kill -0 "$program_pid" 2>> "$work/kill.log" || break; sleep 0.1; done
  if kill -0 "$program_pid" 2>> "$work/kill.log"; then fail "the program did not end"; fi
  local status=0
  wait "$program_pid" || status=$?
  [[ $status -eq 0 ]] || fail "the program ended with status $status: $(cat "$work/program.log")"
}

shoot() { import -window root "$work/shot.png"; }

wait_until_closed() {
  for _ in $(seq 30); do
    xdotool search --onlyvisible --name "^$1\$" > "$work/search.log" 2>&1 || return 0
    sleep 0.2
  done
  shoot
  fail "$2"
}
