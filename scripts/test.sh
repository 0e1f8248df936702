#!/usr/bin/env bash
# Installs what is missing, builds (Debug, warnings as errors) and runs every test offscreen.
#   scripts/test.sh             the normal run (CI runs exactly this)
#   scripts/test.sh --sanitize  the same under AddressSanitizer and UndefinedBehaviorSanitizer
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

build_dir=build
extra=()
if [ "${1:-}" = "--sanitize" ]; then
  build_dir=build-asan
  extra=(-DVELMORA_SANITIZE=ON)
  # Full stacks, so that suppressions can name the code a leak comes from.
  export LSAN_OPTIONS="suppressions=$root/tests/sanitizer.supp:fast_unwind_on_malloc=0"
fi

bash scripts/deps.sh
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMORA_WARNINGS_AS_ERRORS=ON "${extra[@]}"
cmake --build "$build_dir"

export QT_QPA_PLATFORM=offscreen
# Tests never touch the user's settings or keyring.
export XDG_CONFIG_HOME="$root/$build_dir/test-home/config"
mkdir -p "$XDG_CONFIG_HOME"
cd "$build_dir"
ctest --output-on-failure -j "$(nproc)"
