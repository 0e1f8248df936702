#!/usr/bin/env bash
# Installs what is missing, builds in Release, starts the stand-in service with its demo data
# and opens Velmora against it. Works on a desktop and under xvfb-run. Arguments go to velmora.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/deps.sh
# Built to trust the stand-in's update server below, which a shipped build never does.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_UPDATE_STAND_IN=ON >/dev/null
cmake --build build-release --target velmora devservice

bin="$root/build-release/bin"
state="$root/build-release/run-state"
mkdir -p "$state"

# Beside it an update server publishes a release one patch and one build above this build's
# (VELMORA_DEMO_UPDATE: optional, the default; mandatory; none). It speaks https with a key and a
# certificate made at its start: only their public halves are written, to $state/update, for
# this client to trust.
demo_update="${VELMORA_DEMO_UPDATE:-optional}"
update_dir="$state/update"
update_args=()
if [ "$demo_update" != none ]; then
  version=$(sed -n 's/^set(VELMORA_RELEASE_VERSION \(.*\))$/\1/p' cmake/VelmoraVersion.cmake)
  build=$(sed -n 's/^set(VELMORA_RELEASE_BUILD_NUMBER \(.*\))$/\1/p' cmake/VelmoraVersion.cmake)
  IFS=. read -r major minor patch <<<"$version"
  update_args=(--update-port 0 --update-dir "$update_dir"
    --update-version "$major.$minor.$((patch + 1))" --update-build "$((build + 1))")
  [ "$demo_update" = mandatory ] && update_args+=(--update-mandatory)
fi

# The stand-in service on loopback; it stops when this script ends. It takes the port of the last
# run when that is free, since a stored session belongs to the service's address (port included):
# on another port the client would find no session to restore.
service_log="$state/devservice.log"
port_file="$state/service-port"
service_pid=
trap 'kill "$service_pid" 2>/dev/null || true' EXIT
start_service() {
  address=
  update_address=
  "$bin/devservice" --port "$1" --sessions-file "$state/sessions.json" "${update_args[@]}" \
    >"$service_log" 2>&1 &
  service_pid=$!
  for _ in $(seq 1 100); do
    address=$(sed -n 's/^devservice listening on //p' "$service_log")
    update_address=$(sed -n 's/^devservice update server on //p' "$service_log")
    [ -n "$address" ] && { [ "$demo_update" = none ] || [ -n "$update_address" ]; } && return 0
    kill -0 "$service_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
last_port=$(cat "$port_file" 2>/dev/null || true)
if ! { [[ "$last_port" =~ ^[0-9]+$ ]] && start_service "$last_port"; }; then
  kill "$service_pid" 2>/dev/null || true
  start_service 0 || { cat "$service_log" >&2; exit 1; }
fi
echo "${address##*:}" >"$port_file"
[ -n "${address:-}" ] || { echo "run.sh: the stand-in service did not start" >&2; exit 1; }
echo "Stand-in service at $address (log: $service_log)"
export VELMORA_API_BASE_URL="$address"
if [ -n "${update_address:-}" ]; then
  echo "Stand-in update server at $update_address ($demo_update release)"
  export VELMORA_UPDATE_MANIFEST_URL="$update_address/releases/latest.json"
  VELMORA_UPDATE_PUBLIC_KEY=$(cat "$update_dir/release-public-key.txt")
  export VELMORA_UPDATE_PUBLIC_KEY
  export VELMORA_UPDATE_CERTIFICATE="$update_dir/certificate.pem"
fi

has_secret_service() {
  [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || return 1
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets 2>/dev/null | grep -q 'boolean true'
}

if has_secret_service; then
  "$bin/velmora" "$@"
else
  # A private session bus with its own keyring kept under build-release, so the session survives
  # a restart of the client without touching the user's keyring. gnome-keyring creates the
  # keyring only with a non-empty password; this one guards demo tokens of the stand-in only.
  keyring="$state/keyring"
  mkdir -p "$keyring/data/keyrings" "$keyring/runtime"
  chmod 700 "$keyring/runtime"
  export VELMORA_DEV_KEYRING_PASSWORD="${VELMORA_DEV_KEYRING_PASSWORD:-velmora-dev}"
  XDG_DATA_HOME="$keyring/data" XDG_RUNTIME_DIR="$keyring/runtime" dbus-run-session -- bash -c '
    printf "%s" "$VELMORA_DEV_KEYRING_PASSWORD" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
    unset VELMORA_DEV_KEYRING_PASSWORD
    exec "$0" "$@"' "$bin/velmora" "$@"
fi
