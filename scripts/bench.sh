#!/usr/bin/env bash
# Start-up benchmark: builds in Release and measures, under Xvfb, the time to the first painted
# frame and the memory at that moment of the portal gate (a first start) and of the management
# overview with its figures (a restored session against the stand-in service), each beside a
# minimal Qt window. All run as on a desktop: with a session bus and an unlocked Secret Service (a private,
# throw-away one). Arguments go to startup_bench (for example --runs 25).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/deps.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_BENCH=ON >/dev/null
cmake --build build-release --target startup_bench
xvfb-run -a tests/plugins/with_private_keyring.sh build-release/bin/startup_bench "$@"
