#!/usr/bin/env bash
# Installs what is missing, builds Hortivo (Release), makes the sample data and starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/install-deps.sh"
build="$here/build"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DHORTIVO_TESTS=OFF -DHORTIVO_BENCH=OFF
cmake --build "$build"
export GDK_BACKEND=x11
exec "$build/hortivo" "$@"
