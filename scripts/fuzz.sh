#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer,
# then runs each from its seed corpus for a bounded time: FUZZ_SECONDS (default 25) each; the
# handlers of the whole client (on the menu, and in a match) run for FUZZ_HANDLERS_SECONDS
# (default 25) each.
# Inputs that crash are kept in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-25}
build=build/fuzz
# Without UBSan's function check: clang 14 cannot assemble coroutines with it ("Cannot represent a
# difference across sections").
sanitize="-fsanitize=address,undefined -fno-sanitize=function -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DMAFIA_FUZZ=ON -DMAFIA_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" >/dev/null

targets=(fuzz_engineio)
[ -f fuzz/fuzz_json.cpp ] && targets+=(fuzz_json)
[ -f fuzz/fuzz_handlers.cpp ] && targets+=(fuzz_handlers fuzz_handlers_game)
cmake --build "$build" -j 10 --target "${targets[@]}"

mkdir -p "$build/artifacts"
for target in "${targets[@]}"; do
  corpus=$(mktemp -d)
  [ -d "fuzz/corpus/$target" ] && cp -r "fuzz/corpus/$target/." "$corpus/"
  limit=$seconds
  options=()
  case "$target" in
    # The client keeps its scene from one input to the next, so memory is not all freed between
    # them: leak checks after every input would only scan the heap. With the client's tens of
    # thousands of features, the entropic schedule's bookkeeping would cost more than the inputs.
    fuzz_handlers*) limit=${FUZZ_HANDLERS_SECONDS:-25}; options=(-detect_leaks=0 -entropic=0) ;;
  esac
  echo "== $target for $limit s"
  status=0
  "$build/fuzz/$target" "$corpus" -max_total_time="$limit" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" "${options[@]}" || status=$?
  rm -rf "$corpus"
  [ "$status" -eq 0 ] || { echo "$target found a failure (see $build/artifacts/)"; exit "$status"; }
done
