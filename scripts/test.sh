#!/usr/bin/env bash
# Sets up what is missing, builds the test configuration (AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs every test through ctest.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

bash scripts/setup.sh

build=${SHELTER_TEST_BUILD:-build-test}
# SHELTER_JOBS caps the build and test jobs on a machine shared with other builds.
jobs=${SHELTER_JOBS:-$(nproc 2>/dev/null || echo 2)}
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug -DSHELTER_SANITIZE=ON \
  -DSHELTER_TESTS=ON -DSHELTER_BENCH=ON -DSHELTER_APP=ON >/dev/null
cmake --build "$build" -j "$jobs"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$build" --output-on-failure -j "$jobs" "$@"

# The browser build: built (Release) and driven in headless Chromium and under Node. Only
# where its toolchain installs (Debian's emscripten and Chromium); elsewhere it says so.
if [[ ${SHELTER_WEB_TESTS:-1} == 0 ]]; then
  echo "test.sh: browser build SKIPPED (SHELTER_WEB_TESTS=0)"
elif ! bash scripts/web-setup.sh >/dev/null 2>"$build/web-setup.log"; then
  echo "test.sh: browser build SKIPPED: its toolchain cannot be installed here ($build/web-setup.log):"
  tail -n 3 "$build/web-setup.log" | sed 's/^/  /'
else
  web=${SHELTER_WEB_TEST_BUILD:-build-web-test}
  SHELTER_WEB_BUILD=$web bash scripts/web.sh --build-only
  cmake "$web" -DSHELTER_NATIVE_SHELTER="$root/$build/shelter" >/dev/null
  ctest --test-dir "$web" --output-on-failure -j 2
fi
