#!/usr/bin/env bash
# Makes the Windows setup program with NSIS, from a Windows build and its Qt:
#   scripts/make-setup-windows.sh BUILD QT_PREFIX OUT_FOLDER
# BUILD is a build of the whole project for Windows (scripts/test-windows.sh makes
# build-windows/); the setup program is OUT_FOLDER/travo4gsm-VERSION-setup.exe.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -eq 3 ] || { echo "usage: $0 BUILD QT_PREFIX OUT_FOLDER" >&2; exit 64; }
build="$(realpath "$1")"
qt="$(realpath "$2")"
mkdir -p "$3"
out="$(realpath "$3")"
"$root/scripts/apt-install.sh" nsis g++-mingw-w64-x86-64-posix

version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
[ -n "$version" ] || { echo "$build is no configured build" >&2; exit 1; }
stage="$out/stage"
rm -rf "$stage"
mkdir -p "$stage"/{platforms,styles,imageformats,translations}
cp "$build/src/app/travo4gsm.exe" "$build/src/cli/travo4gsm-cli.exe" "$stage/"
for module in Core Gui Widgets PrintSupport; do cp "$qt/bin/Qt6$module.dll" "$stage/"; done
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp "$qt/plugins/imageformats/qico.dll" "$stage/imageformats/"
cp "$qt/translations/qtbase_ru.qm" "$stage/translations/"
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    cp "$(x86_64-w64-mingw32-g++-posix -print-file-name="$dll")" "$stage/"
done
# Qt's plugins and translations beside the program, not where Qt was built.
printf '[Paths]\r\nPrefix = .\r\nPlugins = .\r\n' >"$stage/qt.conf"
x86_64-w64-mingw32-strip "$stage"/*.exe

# The lists of files to install and to remove, folders after their files.
(
    cd "$stage"
    find . -type d | sort | while read -r dir; do
        rel="${dir#.}"
        echo "SetOutPath \"\$INSTDIR${rel//\//\\}\""
        find "$dir" -maxdepth 1 -type f | sort | while read -r f; do echo "File \"$stage/${f#./}\""; done
    done
) >"$out/files.nsh"
(
    cd "$stage"
    find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|.*|Delete "$INSTDIR\\&"|'
    find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|'
) >"$out/remove.nsh"

makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DSTAGE="$stage" -DFILES="$out/files.nsh" \
    -DREMOVE="$out/remove.nsh" -DOUTFILE="$out/travo4gsm-$version-setup.exe" \
    "$root/packaging/windows/travo4gsm.nsi"
echo "$out/travo4gsm-$version-setup.exe"
