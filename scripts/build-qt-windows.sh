#!/usr/bin/env bash
# Makes the Qt for Windows that the Windows build of the editor uses, once, and prints
# its prefix:
#   scripts/build-qt-windows.sh [--configure-only]
# Qt 6.4.2 (qtbase: Core, Gui, Widgets, PrintSupport, Test) from Debian's own source of
# qt6-base, the same version as the host's Qt, whose moc, rcc and uic serve the cross
# build; built with mingw-w64 (posix threads), shared, release, into
# ~/.cache/travo4gsm/qt-mingw-6.4.2 (TRAVO_QT_MINGW_CACHE names another folder). The build
# takes about 54 minutes on two busy cores, 20-25 on quiet ones.
# TRAVO_QT_MINGW_ARCHIVE naming a .tar.xz of such an install (its folder qt-mingw/ inside)
# unpacks that instead. --configure-only stops after configuring (to check the source
# and the mend).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cache="${TRAVO_QT_MINGW_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/travo4gsm}"
prefix="$cache/qt-mingw-6.4.2"
configure_only=false
[ "${1:-}" = --configure-only ] && configure_only=true

if [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ] && ! $configure_only; then
    echo "$prefix"
    exit 0
fi
mkdir -p "$cache"

if [ -n "${TRAVO_QT_MINGW_ARCHIVE:-}" ] && ! $configure_only; then
    archive="$(realpath "$TRAVO_QT_MINGW_ARCHIVE")"
    [ -f "$archive" ] || { echo "TRAVO_QT_MINGW_ARCHIVE: no such file: $archive" >&2; exit 1; }
    "$root/scripts/apt-install.sh" xz-utils >&2
    unpack="$(mktemp -d "$cache/unpack.XXXXXX")"
    trap 'rm -rf "$unpack"' EXIT
    tar -xJf "$archive" -C "$unpack"
    [ -f "$unpack/qt-mingw/lib/cmake/Qt6/Qt6Config.cmake" ] ||
        { echo "$archive holds no qt-mingw/ install of Qt 6" >&2; exit 1; }
    rm -rf "$prefix"
    mv "$unpack/qt-mingw" "$prefix"
    echo "$prefix"
    exit 0
fi

"$root/scripts/apt-install.sh" g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev xz-utils \
    qt6-base-dev qt6-base-dev-tools >&2
version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"

# apt-get source needs the source index: the system's own Debian entries, as deb-src.
if ! apt-get indextargets --format '$(CREATED_BY)' | grep -qx Sources; then
    echo "Adding deb-src entries beside the system's own" >&2
    for list in /etc/apt/sources.list.d/*.sources; do
        [ -f "$list" ] || continue
        awk 'BEGIN { RS = ""; ORS = "\n\n" }
             /(^|\n)Types:[^\n]*deb([ \n]|$)/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$list"
    done >/etc/apt/sources.list.d/travo4gsm-deb-src.sources
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >/etc/apt/sources.list.d/travo4gsm-deb-src.list
    fi
    apt-get update -qq
fi

work="$cache/qt-source"
mkdir -p "$work"
source_dir="$work/qt6-base-$version"
if [ ! -f "$source_dir/.travo-mended" ]; then
    rm -rf "$source_dir"
    (cd "$work" && apt-get source --download-only "qt6-base=$version" >&2)
    # Debian's own patches too: the host's Qt is built with them.
    dpkg-source -x "$work"/qt6-base_"${version#*:}".dsc "$source_dir" >&2
    patch -d "$source_dir" -p1 <"$root/scripts/qt-windows/no-wintab.patch" >&2
    touch "$source_dir/.travo-mended"
fi

toolchain="$work/mingw-w64.cmake"
cat >"$toolchain" <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

build="$work/build"
rm -rf "$build"
# OpenGL off needs INPUT_opengl=no as well, or "dynamic OpenGL" stays on and the
# Windows plugin does not compile; direct2d stays on, PrintSupport needs its
# DirectWrite parts.
cmake -G Ninja -S "$source_dir" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no \
    -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_testlib=ON -DFEATURE_widgets=ON -DFEATURE_printsupport=ON \
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF \
    -DFEATURE_sql_sqlite=OFF -DFEATURE_androiddeployqt=OFF >&2
if $configure_only; then
    echo "configured in $build" >&2
    exit 0
fi
cmake --build "$build" -j "$(nproc)" >&2
rm -rf "$prefix"
cmake --install "$build" >&2
rm -rf "$build"
echo "$prefix"
