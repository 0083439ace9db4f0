#!/usr/bin/env bash
# Builds the caller and starts it. It builds in build/, the tree of the tests,
# only the program and its voice process: scripts/test.sh builds later just
# what the tests add.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/configure.sh
cmake --build build --parallel --target tarvell
exec ./build/src/tarvell "$@"
