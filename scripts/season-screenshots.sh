#!/usr/bin/env bash
# Writes doc/screenshots/3d-summer.png and 3d-winter.png: the sample garden in the 3D view in
# July and in January. Builds the screenshot tool in the build folder (HORTIVO_BUILD, else
# build) and runs it on a screen of its own with software GL.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${HORTIVO_BUILD:-$here/build}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
cmake --build "$build" --target season-screenshots sample-data
export LIBGL_ALWAYS_SOFTWARE=1
export NO_AT_BRIDGE=1
export ASAN_OPTIONS="detect_leaks=0"
bash "$here/tests/support/with-display.sh" "$build/season-screenshots" "$here/doc/screenshots"
