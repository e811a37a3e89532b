#!/usr/bin/env bash
# Builds the core, the CLI and their tests for Windows with mingw-w64 and runs them
# under wine, then checks that the Windows CLI prints the very bytes the Linux one
# does, a Cyrillic folder name included. Installs what it needs; exits non-zero on
# any failure.  scripts/test-windows.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-windows"

"$root/scripts/apt-install.sh" g++-mingw-w64-x86-64-posix wine wine64 googletest cmake

echo "--- building for Windows"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DTRAVO_WITH_QT=OFF -DTRAVO_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j "$(nproc)" --target travo4gsm-cli core_tests cli_tests
windows_cli="$build/src/cli/travo4gsm-cli.exe"

# The Linux CLI to compare with: the full build's when there is one, else its own.
linux_cli="$root/build/src/cli/travo4gsm-cli"
if [ ! -x "$linux_cli" ]; then
    cmake -S "$root" -B "$root/build-cli" -DCMAKE_BUILD_TYPE=Release -DTRAVO_WITH_QT=OFF \
        -DTRAVO_BUILD_TESTS=OFF -DTRAVO_BUILD_BENCH=OFF >/dev/null
    cmake --build "$root/build-cli" -j "$(nproc)" --target travo4gsm-cli
    linux_cli="$root/build-cli/src/cli/travo4gsm-cli"
fi

work="$(mktemp -d)"
export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
mkdir -p "$WINEPREFIX"
wineserver -p # one server for every run, so each program starts at once
trap 'wineserver -k || true; rm -rf "$work"' EXIT
wine cmd /c exit >/dev/null 2>&1 || true # makes the prefix

failures=0
run() { # name, command...
    local name="$1"
    shift
    if "$@" >"$work/run.log" 2>&1; then
        echo "ok    $name"
    else
        echo "FAIL  $name"
        tail -n 40 "$work/run.log"
        failures=$((failures + 1))
    fi
}

echo "--- the tests, as Windows programs under wine"
run "core tests" wine "$build/tests/core/core_tests.exe"
run "CLI tests" wine "$build/tests/cli/cli_tests.exe"
# The Linux suite of the CLI against the Windows program: the cases that need a
# POSIX shell (pipes, devices, a closed output) too.
printf '#!/bin/sh\nexec wine "%s" "$@"\n' "$windows_cli" >"$work/travo4gsm-cli"
chmod +x "$work/travo4gsm-cli"
if [ -x "$root/build/tests/cli/cli_tests" ]; then
    run "the CLI tests of Linux against the Windows CLI" \
        env TRAVO_CLI_UNDER_TEST="$work/travo4gsm-cli" "$root/build/tests/cli/cli_tests"
fi

echo "--- the same bytes from both programs"
folder="$work/Объекты/Склад №3"
mkdir -p "$folder"
"$linux_cli" defaults >"$folder/defaults.ini"
cp "$root/docs/example.ini" "$folder/config.ini"
cp "$root/fuzz/corpus/crypto/small.cry" "$folder/Склад.cry"
key="fuzz key 1"
compare() { # name, arguments... (the same for both programs)
    local name="$1"
    shift
    local linux_code=0 windows_code=0
    "$linux_cli" "$@" >"$work/linux.out" 2>/dev/null || linux_code=$?
    wine "$windows_cli" "$@" >"$work/windows.out" 2>/dev/null || windows_code=$?
    if [ "$linux_code" = "$windows_code" ] && cmp -s "$work/linux.out" "$work/windows.out"; then
        echo "same  $name (exit $linux_code, $(wc -c <"$work/linux.out") bytes)"
    else
        echo "DIFF  $name: exit $linux_code on Linux, $windows_code on Windows"
        cmp "$work/linux.out" "$work/windows.out" | head -n 3 || true
        failures=$((failures + 1))
    fi
}
compare "defaults" defaults
compare "normalize, plain, in a Cyrillic folder" normalize "$folder/config.ini"
compare "normalize, protected" normalize "$folder/Склад.cry" --key "$key"
compare "decrypt" decrypt "$folder/Склад.cry" --key "$key"
compare "decrypt, wrong key" decrypt "$folder/Склад.cry" --key "другой ключ"
compare "info" info "$folder/Склад.cry"
compare "check" check "$folder/config.ini"
compare "check, protected" check "$folder/Склад.cry" --key "$key"
compare "diff" diff "$folder/defaults.ini" "$folder/config.ini"
compare "users-export" users-export "$folder/config.ini" --codes
compare "a missing file" normalize "$folder/нет.ini"

if [ "$failures" -ne 0 ]; then
    echo "$failures Windows check(s) failed"
    exit 1
fi
echo "every Windows check passed"
