#!/usr/bin/env bash
# Runs a command as a screen reader's session sees it: on a display of its own, inside a private
# D-Bus session with an accessibility bus, and with the application's accessibility turned on.
set -euo pipefail
exec xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  trap "kill $launcher 2>/dev/null || true" EXIT
  # The launcher returns before the accessibility bus is up.
  for _ in $(seq 1 100); do
    address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress 2>/dev/null || true)
    [ -n "${address// /}" ] && break
    sleep 0.1
  done
  export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
  "$@"' _ "$@"
