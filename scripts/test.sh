#!/usr/bin/env bash
# Builds the caller and runs its test suite, in build/ (the tree scripts/run.sh
# builds the program in). Extra arguments go to CMake when it configures the
# build (for example -DTARVELL_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/configure.sh "$@"
cmake --build build --parallel
ctest --test-dir build --output-on-failure --parallel "$(nproc)"
