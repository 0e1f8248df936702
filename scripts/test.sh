#!/usr/bin/env bash
# Installs what is missing, checks the house format, builds with warnings as errors and runs every
# test offscreen.
#   scripts/test.sh             the normal run (CI runs exactly this)
#   scripts/test.sh --sanitize  the tests under AddressSanitizer and UndefinedBehaviorSanitizer
#
# The normal run builds two configurations, because each can break where the other compiles:
# Debug has the asserts, Release has NDEBUG and the optimiser, which instantiates templates earlier
# and warns of its own. The tests are built and run once, in Debug with line-level debug
# information (enough for backtraces and sanitizer reports; full debug information triples the
# compile time). Release builds what ships and what runs from it: the application, the stand-in
# service, the gallery and the benchmarks, not the tests a second time, and runs a screen reader
# against the client it built (tests/screen_reader). Both compile in unity
# batches. docs/ARCHITECTURE.md ("Building and testing") has the figures.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

sanitize=false
if [ "${1:-}" = "--sanitize" ]; then
  # The leak checker's options (tests/sanitizer.supp) come with each test's entry in the build
  # (cmake/VelmoraTest.cmake), as its stretched time limits do.
  sanitize=true
fi

bash scripts/deps.sh

# Every C++ file, committed or new, in the format of .clang-format.
if ! report=$(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h' \
    | xargs -0 -r clang-format --dry-run --Werror 2>&1); then
  unformatted=$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' \
    <<<"$report" | sort -u)
  echo "These files are not in the house format (clang-format -i <file>):" >&2
  echo "${unformatted:-$report}" >&2
  exit 1
fi

# Includes point down the layers only (core, shared, features, app); the script names any that do not.
bash scripts/check_layers.sh
# Colours are written in shared/theme/ only (and the service's own in data/ and domain/).
bash scripts/check_colours.sh

configure_and_build() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DVELMORA_WARNINGS_AS_ERRORS=ON -DVELMORA_BUILD_TESTS=ON "$@"
  cmake --build "$dir"
}

run_tests() {
  # Tests never touch the user's settings or keyring.
  (
    export QT_QPA_PLATFORM=offscreen
    # A zone far from UTC and Istanbul, with daylight saving: a test that assumes a zone fails here.
    export TZ=America/Los_Angeles
    export XDG_CONFIG_HOME="$root/$1/test-home/config"
    mkdir -p "$XDG_CONFIG_HOME"
    cd "$1"
    ctest --output-on-failure -j "$(nproc)"
  )
}

# The Windows host, its stub engine and the Win32 services, cross-built with mingw-w64 in a folder
# of their own and tested under wine on a virtual display big enough for a 1920x1080 window.
# wine's prefix lives in that folder and is made by the first test run; its server goes with it.
build_and_test_windows() {
  cmake -S windows -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DVELMORA_WARNINGS_AS_ERRORS=ON -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake"
  cmake --build build-windows
  xvfb-run -a -s "-screen 0 2560x1600x24" bash -c '
    cd build-windows
    status=0
    ctest --output-on-failure -j "$(nproc)" || status=$?
    WINEPREFIX="$PWD/wineprefix" wineserver -k 2>/dev/null || true
    exit $status'
}

if $sanitize; then
  configure_and_build build-asan -DCMAKE_BUILD_TYPE=Debug -DVELMORA_DEBUG_INFO=lines -DVELMORA_SANITIZE=ON \
    -DVELMORA_BUILD_GALLERY=OFF -DVELMORA_BUILD_BENCH=OFF
  run_tests build-asan
else
  configure_and_build build -DCMAKE_BUILD_TYPE=Debug -DVELMORA_DEBUG_INFO=lines \
    -DVELMORA_BUILD_GALLERY=OFF -DVELMORA_BUILD_BENCH=OFF
  run_tests build
  build_and_test_windows
  # The folder run.sh and bench.sh use too, so that a developer builds Release once.
  configure_and_build build-release -DCMAKE_BUILD_TYPE=Release -DVELMORA_BUILD_TESTS=OFF \
    -DVELMORA_BUILD_GALLERY=ON -DVELMORA_BUILD_BENCH=ON -DVELMORA_BUILD_READER_CHECK=ON
  # The benchmarks once each, briefly: they keep building and running (no figure is judged).
  # Beside them, a screen reader out of process reads the shipped client's tree while its pages
  # switch (each on a display and buses of its own).
  (cd build-release && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" -L 'bench|reader')
fi
