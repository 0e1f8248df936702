#!/usr/bin/env bash
# Runs a command inside a private D-Bus session with an unlocked, throw-away Secret Service.
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
# gnome-keyring creates its login keyring only where the folder exists, with a runtime folder
# for its control socket, and only with a non-empty password.
mkdir -p "$home/data/keyrings" "$home/runtime"
chmod 700 "$home/runtime"
export XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime"
# Tests that restart the keyring daemon unlock it again with the same throw-away password.
export VELMORA_TEST_KEYRING_PASSWORD=throwaway
exec dbus-run-session -- bash -c '
  printf "%s" "$VELMORA_TEST_KEYRING_PASSWORD" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  # The daemon returns before it owns its bus name; on a loaded machine the command would
  # otherwise start against a bus without the service.
  for _ in $(seq 1 100); do
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null \
      | grep -q "boolean true" && break
    sleep 0.1
  done
  exec "$@"' _ "$@"
