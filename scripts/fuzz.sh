#!/usr/bin/env bash
# Builds the fuzz harnesses with clang (ASan + UBSan + libFuzzer) and runs each one:
#   scripts/fuzz.sh [SECONDS]      (60 by default)
# First every input of fuzz/corpus/HARNESS once (the regression run), then SECONDS of
# new inputs on one core, with the configuration words as a dictionary. New inputs
# go to a scratch folder, never into the committed corpus. A finding stops the
# script with its input in build-fuzz/findings/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="$root/build-fuzz"

"$root/scripts/apt-install.sh" clang-14 libclang-rt-14-dev cmake

if [ ! -f "$build/CMakeCache.txt" ]; then
    CXX=clang++-14 cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DTRAVO_FUZZ=ON -DTRAVO_WITH_QT=OFF -DTRAVO_BUILD_TESTS=OFF -DTRAVO_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target ReaderFuzz CryptoFuzz HeaderFuzz SettingsFuzz DiffFuzz UsersCsvFuzz

findings="$build/findings"
mkdir -p "$findings"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# The longest input each harness is given: what its files really hold (a protected
# file runs to tens of kilobytes, a header to a hundred bytes), and short enough for
# many inputs a second, each of which writes and reads a whole configuration.
max_len() {
    case "$1" in
    CryptoFuzz) echo 70000 ;;
    HeaderFuzz) echo 256 ;;
    SettingsFuzz) echo 1024 ;;
    DiffFuzz) echo 8192 ;;
    *) echo 4096 ;;
    esac
}
for harness in ReaderFuzz CryptoFuzz HeaderFuzz SettingsFuzz DiffFuzz UsersCsvFuzz; do
    corpus="$root/fuzz/corpus/${harness%Fuzz}"
    corpus="${corpus,,}"
    start=$SECONDS
    "$build/fuzz/$harness" -runs=0 "$corpus" 2>"$scratch/$harness.log" ||
        { tail -n 30 "$scratch/$harness.log"; echo "$harness: the corpus fails" >&2; exit 1; }
    mkdir -p "$scratch/$harness"
    if ! "$build/fuzz/$harness" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len="$(max_len "$harness")" -dict="$root/fuzz/mnemonics.dict" -artifact_prefix="$findings/$harness-" \
        -print_final_stats=1 "$scratch/$harness" "$corpus" >"$scratch/$harness.log" 2>&1; then
        tail -n 40 "$scratch/$harness.log"
        echo "$harness: a finding, kept in $findings" >&2
        exit 1
    fi
    runs=$(grep -m1 '^stat::number_of_executed_units' "$scratch/$harness.log" | awk '{print $2}')
    echo "$harness: ${runs:-?} inputs, no finding ($((SECONDS - start)) s)"
done
