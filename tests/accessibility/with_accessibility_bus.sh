#!/usr/bin/env bash
# Runs a command as a screen reader's session sees it: on a display of its own, inside a private
# D-Bus session with an accessibility bus, and with the application's accessibility turned on.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
exec xvfb-run -a -s "-screen 0 1600x1000x24" \
  dbus-run-session -- bash "$here/../screen_reader/start_accessibility_bus.sh" "$@"
