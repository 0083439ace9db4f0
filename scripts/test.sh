#!/usr/bin/env bash
# Builds the caller and runs its test suite. Extra arguments go to CMake when
# it configures the build (for example -DTARVELL_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build build --parallel
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
