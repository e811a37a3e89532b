#!/usr/bin/env bash
# Makes the Debian package with CPack from the Linux build, installs it with apt-get as
# a user would, runs the installed programs, has lintian check it, and removes it again.
#   scripts/test-deb.sh
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build"
[ -f "$build/CMakeCache.txt" ] || "$root/scripts/build.sh"
"$root/scripts/apt-install.sh" dpkg-dev lintian desktop-file-utils xvfb xauth xdotool
cmake --build "$build" -j "$(nproc)" --target travo4gsm travo4gsm-cli

out="$build/packages"
rm -rf "$out"
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb="$(ls "$out"/travo4gsm_*.deb)"
echo "made $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB)"
failures=0
fail() {
    echo "FAIL  $*"
    failures=$((failures + 1))
}

dpkg-deb -c "$deb" | awk '{ print $6 }' >"$out/files.txt"
for file in ./usr/bin/travo4gsm ./usr/bin/travo4gsm-cli ./usr/share/applications/travo4gsm.desktop \
    ./usr/share/icons/hicolor/scalable/apps/travo4gsm.svg \
    ./usr/share/icons/hicolor/48x48/apps/travo4gsm.png ./usr/share/doc/travo4gsm/copyright; do
    grep -qxF "$file" "$out/files.txt" || fail "not in the package: $file"
done
depends="$(dpkg-deb -f "$deb" Depends)"
echo "Depends: $depends"
# Found by dpkg-shlibdeps from the programs themselves.
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 qt6-qpa-plugins; do
    [[ ", $depends," == *", $package "* || ", $depends," == *", $package,"* ]] ||
        fail "no dependency on $package"
done

echo "--- lintian"
lintian --fail-on error "$deb" || fail "lintian reports an error"

echo "--- apt-get install"
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "$deb" >"$out/install.log" 2>&1 || { cat "$out/install.log"; fail "apt-get install"; }
if command -v travo4gsm-cli >/dev/null && [ "$(command -v travo4gsm-cli)" = /usr/bin/travo4gsm-cli ]; then
    if travo4gsm-cli defaults | cmp -s - <("$build/src/cli/travo4gsm-cli" defaults); then
        echo "ok    the installed travo4gsm-cli defaults: $(travo4gsm-cli defaults | wc -c) bytes, as built"
    else
        fail "the installed travo4gsm-cli defaults differ from the build's"
    fi
    desktop-file-validate /usr/share/applications/travo4gsm.desktop || fail "desktop entry"
    # The editor starts and shows its window, found by its caption.
    if timeout 60 xvfb-run -a bash -c '
        travo4gsm "$0" >/dev/null 2>&1 &
        for _ in $(seq 60); do
            xdotool search --onlyvisible --name "^Конфигуратор" >/dev/null 2>&1 && kill $! && exit 0
            sleep 0.5
        done
        kill $!
        exit 1' "$root/docs/example.ini"; then
        echo "ok    the installed travo4gsm shows its window"
    else
        fail "the installed travo4gsm does not start"
    fi
else
    fail "travo4gsm-cli is not installed in /usr/bin"
fi
apt-get remove -y -qq travo4gsm >/dev/null

if [ "$failures" -ne 0 ]; then
    echo "$failures Debian package check(s) failed"
    exit 1
fi
echo "the Debian package installs and runs"
