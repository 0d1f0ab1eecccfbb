#!/usr/bin/env bash
# Sets up the machine, builds the client and runs it in a window against the local stand-in server
# (tests/standin/), which is stopped when the window closes. Extra arguments go to the client (for
# example --quit-after-seconds 10). Given a --set host=..., the client plays against that server
# and no stand-in is started. It needs a display (X11 or Wayland); without one it says so and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Without a display SDL would fall back to an invisible offscreen window that nobody can close. A
# video driver chosen on purpose (SDL_VIDEODRIVER=offscreen for a headless run) is respected.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${SDL_VIDEODRIVER:-}" ]; then
  echo "run.sh: no display (DISPLAY and WAYLAND_DISPLAY are unset): start it in a desktop session, or on a virtual screen with: xvfb-run -a ./scripts/run.sh" >&2
  exit 1
fi
cmake --preset default >/dev/null
cmake --build --preset default
client=./build/default/src/app/mafia-client

for arg in "$@"; do
  case "$arg" in host=*) exec "$client" "$@" ;; esac
done

log=build/default/standin.log
node tests/standin/server.js --port 0 --state build/default/standin-accounts.json >"$log" 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true' EXIT
port=""
for _ in $(seq 100); do
  port=$(sed -n 's/^standin listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$log")
  [ -n "$port" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "The stand-in server did not start; its output:" >&2
  cat "$log" >&2
  exit 1
fi
echo "Playing against the stand-in server on 127.0.0.1:$port (its log: $log)"
"$client" --set "host=127.0.0.1:$port" --set secure=false "$@"
