#!/usr/bin/env bash
# Sets up the machine, builds the client and runs it in a window. Extra arguments go to the client
# (for example --quit-after-seconds 10).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec ./build/default/src/app/mafia-client "$@"
