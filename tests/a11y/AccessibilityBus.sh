#!/usr/bin/env bash
# Runs the accessibility bus test in a world of its own: an X server (Xvfb),
# a session bus with the accessibility bus behind it, accessibility on.
# Usage: AccessibilityBus.sh <a11y_bus_tests> [gtest options]
set -euo pipefail
if [[ -z "${WENDRUP_A11Y_INSIDE:-}" ]]; then
  work=$(mktemp -d)
  trap 'kill "${xvfb:-}" 2>> "$work/kill.log" || true; rm -rf "$work"' EXIT
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
  [[ -s "$work/display" ]] || { echo "Xvfb did not start: $(cat "$work/xvfb.log")" >&2; exit 1; }
  mkdir -m 700 "$work/runtime"
  # The buses' sockets and the launcher's files stay in the scratch directory.
  status=0
  DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work/runtime" HOME="$work" \
    WENDRUP_A11Y_INSIDE=1 dbus-run-session -- "$0" "$@" || status=$?
  exit $status
fi
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
# What a desktop with a screen reader running says: accessibility is on.
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
  --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' > "$HOME/gdbus.log"
exec "$@"
