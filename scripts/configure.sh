#!/usr/bin/env bash
# Configures build/, the one build tree of scripts/run.sh and scripts/test.sh,
# the same way for both, so that neither undoes what the other has built: the
# tests and benchmarks stay in it (run.sh builds only the program's targets).
# Extra arguments go to CMake; an option given once (-DTARVELL_WERROR=ON from
# .ci/run) stays in the tree's cache until it is given again.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
