#!/usr/bin/env bash
# Inside a D-Bus session on a display: starts the session's accessibility bus, turns the
# application's accessibility on and runs the command; the bus goes with it.
set -euo pipefail
/usr/libexec/at-spi-bus-launcher --launch-immediately &
launcher=$!
trap 'kill $launcher 2>/dev/null || true' EXIT
# The launcher returns before the accessibility bus is up.
for _ in $(seq 1 100); do
  address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null || true)
  [ -n "${address// /}" ] && break
  sleep 0.1
done
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
"$@"
