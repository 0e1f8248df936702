#!/usr/bin/env bash
# The benchmarks, built in Release and run under Xvfb, each figure printed with its goal:
#   - startup_bench: the time to the first painted frame and the memory then of a first start
#     (the portal gate) and of a staff member's restored session against the stand-in service
#     (the management overview with its figures), beside a minimal Qt window, in rounds; then
#     the restored overview left idle (wake-ups per second, memory). It runs as on a desktop:
#     with a session bus and an unlocked Secret Service (a private, throw-away one).
#   - register_bench: the property hub on a site of ten thousand units beside a plain list of
#     the same rows (first frame, longest stall of the UI thread, memory).
#   - page_bench: every destination of the three workspaces, signed in against the stand-in
#     service, from the click to the frame with its data (longest stall, memory), beside a plain
#     QListView of the same reads; one ratio per page and a table.
# Arguments go to startup_bench (for example --runs 25 --phases, or --idle-seconds 1800 for the
# half-hour memory watch).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_BENCH=ON >/dev/null
cmake --build build-release --target startup_bench register_bench page_bench
xvfb-run -a tests/plugins/with_private_keyring.sh build-release/bin/startup_bench "$@"
# The hub's client on cores of its own, away from the stand-in service it talks to.
cores=$(nproc)
if [ "$cores" -ge 4 ]; then
  xvfb-run -a taskset -c $((cores - 1)) build-release/bin/register_bench \
    --client-cpus $((cores - 3)),$((cores - 2))
  xvfb-run -a taskset -c $((cores - 1)) tests/plugins/with_private_keyring.sh \
    build-release/bin/page_bench --client-cpus $((cores - 3)),$((cores - 2))
else
  xvfb-run -a build-release/bin/register_bench
  xvfb-run -a tests/plugins/with_private_keyring.sh build-release/bin/page_bench
fi
