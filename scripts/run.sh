#!/usr/bin/env bash
# Sets up the machine, builds the client and runs it in a window. Extra arguments go to the client
# (for example --set host=127.0.0.1:3000).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default
exec ./build/default/src/app/mafia-client "$@"
