#!/usr/bin/env bash
# Builds into build/:  scripts/build.sh [editor|all]
# "editor" builds the editor alone (no tests, benchmarks or their packages), for the
# quickest first start; "all" (the default) builds everything.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
mode="${1:-all}"
"$root/scripts/install-deps.sh" "$mode"
build="$root/build"
if [ "$mode" = editor ]; then
    extras=OFF
    targets=(--target travo4gsm)
else
    extras=ON
    targets=()
fi
# Configured once, and again only when the mode changes; what is built already stays.
cache="$build/CMakeCache.txt"
if [ ! -f "$cache" ] || ! grep -q "^TRAVO_BUILD_TESTS:BOOL=$extras$" "$cache"; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release \
        -DTRAVO_BUILD_TESTS=$extras -DTRAVO_BUILD_BENCH=$extras
fi
cmake --build "$build" -j "$(nproc)" "${targets[@]}"
