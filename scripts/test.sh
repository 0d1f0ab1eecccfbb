#!/usr/bin/env bash
# Sets up the machine, builds a preset (default: "default") and runs all its tests.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-default}
bash scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
