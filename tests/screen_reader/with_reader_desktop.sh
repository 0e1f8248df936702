#!/usr/bin/env bash
# Runs a command as on a desktop with a screen reader: a display of its own, a private D-Bus
# session with an unlocked, throw-away Secret Service, and an accessibility bus.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# CTest starts the accounts' runs together, and xvfb-run picks the first free display by its lock
# files: two runs starting at once could pick the same one. Each account searches from a number
# of its own.
start=120
case " $* " in
  *" console "*) start=140 ;;
  *" management "*) start=160 ;;
esac
exec xvfb-run -n "$start" -a -s "-screen 0 1600x1000x24" \
  bash "$here/../plugins/with_private_keyring.sh" bash "$here/start_accessibility_bus.sh" "$@"
