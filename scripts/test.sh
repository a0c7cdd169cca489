#!/usr/bin/env bash
# Installs what is missing, builds the test build (AddressSanitizer + UndefinedBehaviorSanitizer),
# makes the sample data and runs every test with a display.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
# The include check: every include in src/ runs down the layers (doc/architecture.md).
python3 "$here/tools/check-layers.py" "$here/src"
build="${HORTIVO_TEST_BUILD:-$here/build-test}"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHORTIVO_SANITIZE=ON
cmake --build "$build"

export GDK_BACKEND=x11
export NO_AT_BRIDGE=1
# The runtime's __tls_get_addr interceptor can mistake a dynamic TLS block (GL driver threads)
# for an old glibc layout and crash the leak checker at exit; leaks are still checked without it.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:intercept_tls_get_addr=0"
export LSAN_OPTIONS="suppressions=$here/tests/support/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$here/tests/support/ubsan.supp"
export LIBGL_ALWAYS_SOFTWARE=1

ctest_args=(--test-dir "$build" --output-on-failure -j "$(nproc)" "$@")
if [ -n "${DISPLAY:-}" ]; then
  ctest "${ctest_args[@]}"
else
  xvfb-run -a -s "-screen 0 1600x1000x24 -nolisten tcp" ctest "${ctest_args[@]}"
fi
