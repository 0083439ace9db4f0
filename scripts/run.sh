#!/usr/bin/env bash
# Builds the caller and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-app -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVELL_BUILD_TESTS=OFF -DTARVELL_BUILD_BENCH=OFF
cmake --build build-app --parallel --target tarvell
exec ./build-app/src/tarvell "$@"
