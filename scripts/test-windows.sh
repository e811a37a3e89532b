#!/usr/bin/env bash
# Builds the whole project for Windows with mingw-w64 and a Qt for Windows, and checks
# it under wine: every test program, the Linux CLI suite against the Windows CLI, the
# same bytes (and the same printed text) from both CLIs, the editor's window on a
# virtual display, the registry, the drive list, the panel write, and the setup
# program. Installs what it needs, builds what each step needs or fails saying what is
# missing; exits non-zero on any failure.
#   TRAVO_QT_MINGW_ARCHIVE=../shared/qt-mingw-6.4.2.tar.xz scripts/test-windows.sh
# Without TRAVO_QT_MINGW_ARCHIVE, Qt for Windows is built from source the first time
# (scripts/build-qt-windows.sh, about an hour).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-windows"
linux_build="$root/build"

"$root/scripts/install-deps.sh"
"$root/scripts/apt-install.sh" g++-mingw-w64-x86-64-posix wine wine64 googletest cmake ninja-build \
    qt6-base-dev-tools poppler-utils fonts-liberation2 xvfb xauth imagemagick xdotool nsis

failures=0
step() { # name, function: timed, and a failure counted, not fatal
    local name="$1" start=$SECONDS
    shift
    echo "--- $name"
    if ! "$@"; then
        echo "FAIL  $name"
        failures=$((failures + 1))
    fi
    echo "--- $name: $((SECONDS - start)) s"
}

qt="$("$root/scripts/build-qt-windows.sh")"

build_windows() {
    local cache="$build/CMakeCache.txt"
    if [ ! -f "$cache" ] || ! grep -qx "TRAVO_QT_MINGW_PREFIX:UNINITIALIZED=$qt" "$cache"; then
        rm -rf "$build"
        cmake -G Ninja -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
            -DCMAKE_BUILD_TYPE=Release -DTRAVO_BUILD_BENCH=OFF -DTRAVO_QT_MINGW_PREFIX="$qt" >/dev/null
    fi
    cmake --build "$build" -j "$(nproc)"
}
# The Linux programs to compare with, from the Linux build (configured as
# scripts/build.sh does, so that ./test.sh goes on from it).
build_linux() {
    local cache="$linux_build/CMakeCache.txt"
    if [ ! -f "$cache" ] || ! grep -q "^TRAVO_BUILD_TESTS:BOOL=ON$" "$cache"; then
        cmake -S "$root" -B "$linux_build" -DCMAKE_BUILD_TYPE=Release \
            -DTRAVO_BUILD_TESTS=ON -DTRAVO_BUILD_BENCH=ON >/dev/null
    fi
    cmake --build "$linux_build" -j "$(nproc)" --target travo4gsm travo4gsm-cli cli_tests
}
echo "--- building for Windows (Qt: $qt)"
start=$SECONDS
build_windows
build_linux
echo "--- building: $((SECONDS - start)) s"
windows_cli="$build/src/cli/travo4gsm-cli.exe"
windows_editor="$build/src/app/travo4gsm.exe"
linux_cli="$linux_build/src/cli/travo4gsm-cli"
linux_editor="$linux_build/src/app/travo4gsm"
for program in "$windows_cli" "$windows_editor" "$linux_cli" "$linux_editor" \
    "$linux_build/tests/cli/cli_tests"; do
    [ -x "$program" ] || { echo "not built: $program" >&2; exit 1; }
done

work="$(mktemp -d)"
export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The Qt DLLs and the C++ runtime's, found the way Windows finds them: on the path.
windows_path() { # a Linux path as a Windows program sees it
    local path
    path="$(realpath "$1")"
    printf 'Z:%s' "${path//\//\\}"
}
dll_folder() {
    windows_path "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name="$1")")"
}
WINEPATH="$(windows_path "$qt/bin");$(dll_folder libstdc++-6.dll);$(dll_folder libwinpthread-1.dll)"
export WINEPATH
unset DISPLAY
mkdir -p "$WINEPREFIX"
display_pid=""
cleanup() {
    wineserver -k 2>/dev/null || true
    [ -n "$display_pid" ] && kill "$display_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
wine cmd /c exit >/dev/null 2>&1 || true # makes the prefix
# Wine has no Arial and no Courier New: Liberation Sans and Mono stand in, with the
# same metrics, as fontconfig has them stand in on Linux.
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f >/dev/null
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Courier New' /d 'Liberation Mono' /f >/dev/null
# A panel's disk: a folder as drive P:, of the removable type.
panel="$work/panel"
mkdir -p "$panel"
ln -s "$panel" "$WINEPREFIX/dosdevices/p:"
wine reg add 'HKLM\Software\Wine\Drives' /v 'p:' /d floppy /f >/dev/null
# Wine reads the drive types as it starts: a server of its own from here on, kept
# for every run, so that each program starts at once.
wineserver -w
wineserver -p

# What a failed GoogleTest run said of its failures, rather than only its last lines.
failures_of() { # log
    grep -E -A12 '(Failure|FAILED  \]|FAIL!)' "$1" | head -n 80
}

run() { # name, command...
    local name="$1"
    shift
    if "$@" >"$work/run.log" 2>&1; then
        echo "ok    $name"
    else
        echo "FAIL  $name"
        failures_of "$work/run.log"
        tail -n 10 "$work/run.log"
        return 1
    fi
}

gtest_programs() {
    local bad=0 exe
    local programs=("$build"/tests/*/*_tests.exe)
    [ -e "${programs[0]}" ] || { echo "no GoogleTest program was built"; return 1; }
    for exe in "${programs[@]}"; do
        local name start=$SECONDS
        name="$(basename "$exe" .exe)"
        # The registry test writes the program's own keys: this prefix is thrown away.
        if TRAVO_REGISTRY_TEST=1 timeout 600 wine "$exe" >"$work/$name.log" 2>&1; then
            # Each skipped test with the reason it gave.
            awk '/: Skipped$/ { getline reason }
                 /^\[  SKIPPED \] [A-Za-z].* ms\)$/ { sub(/ \(.*/, ""); sub(/^\[  SKIPPED \] /, "")
                                                    print "        skipped " $0 ": " reason }' \
                "$work/$name.log" >"$work/$name.skips"
            echo "ok    $name: $(grep -h '^\[  PASSED  \]' "$work/$name.log" | sed 's/.*\] //')" \
                "$(wc -l <"$work/$name.skips") skipped, $((SECONDS - start)) s"
            cat "$work/$name.skips"
        else
            echo "FAIL  $name"
            grep -h -B2 -A8 'Failure' "$work/$name.log" | head -n 40 || tail -n 40 "$work/$name.log"
            bad=1
        fi
    done
    return $bad
}

# Wine passes no QT_* variable on; WINEQT_* arrives as QT_*. Qt Test's output to a
# pipe is lost under wine: it goes to a file.
qt_test_programs() {
    local bad=0 fonts
    fonts="$(windows_path /usr/share/fonts/truetype/liberation2)"
    local programs=("$build"/tests/app/*Test.exe)
    [ ${#programs[@]} -gt 0 ] || { echo "no Qt Test program was built"; return 1; }
    for exe in "${programs[@]}"; do
        local name out code=0
        name="$(basename "$exe" .exe)"
        out="$work/$name.txt"
        WINEQT_QPA_PLATFORM=offscreen WINEQT_QPA_FONTDIR="$fonts" TRAVO_REMOVABLE_DRIVE=P: \
            timeout 300 wine "$exe" -o "$(windows_path "$work")\\$name.txt,txt" >/dev/null 2>&1 || code=$?
        local totals
        totals="$(grep -h '^Totals:' "$out" 2>/dev/null || true)"
        if [ "$code" -eq 0 ] && [[ "$totals" == *" 0 failed"* ]]; then
            echo "ok    $name: ${totals#Totals: }"
            grep -h '^SKIP' "$out" | sed 's/^/        /' || true
        else
            echo "FAIL  $name (exit $code): ${totals:-no result}"
            grep -h -A3 '^FAIL' "$out" 2>/dev/null | head -n 20 || true
            bad=1
        fi
    done
    return $bad
}

# The registry as the platform test left it: the machine's key holds what it saved.
registry() {
    wine reg export 'HKLM\Software\Quorin\TRAVO418' "$(windows_path "$work")\\machine.reg" /y \
        >/dev/null 2>&1 || { echo "no HKLM\\Software\\Quorin\\TRAVO418"; return 1; }
    iconv -f UTF-16 -t UTF-8 "$work/machine.reg" | tr -d '\r' >"$work/machine.txt"
    local bad=0
    for line in '"PortTM"=dword:00000004' '"MaskPref"="Реестр"' '"ListPathSave"="C:\\Объекты 物件\\"'; do
        grep -qxF "$line" "$work/machine.txt" || { echo "not in the machine's key: $line"; bad=1; }
    done
    [ $bad -eq 0 ] && echo "ok    HKLM\\Software\\Quorin\\TRAVO418 holds the saved settings"
    wine reg query 'HKLM\Software\Quorin\TRAVO418' | sed 's/^/        /'
    return $bad
}

# The Linux suite of the CLI against the Windows program: the cases that need a POSIX
# shell (pipes, devices, a closed output) and pdftotext on its PDF too.
linux_suite() {
    printf '#!/bin/sh\nexec wine "%s" "$@"\n' "$windows_cli" >"$work/travo4gsm-cli"
    chmod +x "$work/travo4gsm-cli"
    local log="$work/linux-suite.log"
    if TRAVO_CLI_UNDER_TEST="$work/travo4gsm-cli" "$linux_build/tests/cli/cli_tests" >"$log" 2>&1; then
        echo "ok    the CLI tests of Linux against the Windows CLI"
        return 0
    fi
    # Hundreds of wine starts: a test that fails once is run again, alone, and said
    # as flaky with what it said; one that fails again fails the step.
    local failed
    failed="$(sed -n 's/^\[  FAILED  \] \([A-Za-z_][A-Za-z0-9_]*\.[A-Za-z0-9_]*\).*/\1/p' "$log" |
        sort -u | paste -sd:)"
    echo "FAIL  the CLI tests of Linux against the Windows CLI: ${failed:-the program}"
    failures_of "$log"
    [ -n "$failed" ] || return 1
    if TRAVO_CLI_UNDER_TEST="$work/travo4gsm-cli" "$linux_build/tests/cli/cli_tests" \
        --gtest_filter="$failed" >"$log.again" 2>&1; then
        echo "FLAKY $failed: passed when run again"
    else
        failures_of "$log.again"
        return 1
    fi
}

same_bytes() {
    local folder="$work/Объекты/Склад №3" bad=0
    mkdir -p "$folder"
    "$linux_cli" defaults >"$folder/defaults.ini"
    cp "$root/docs/example.ini" "$folder/config.ini"
    cp "$root/fuzz/corpus/crypto/small.cry" "$folder/Склад.cry"
    local key="fuzz key 1"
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
            bad=1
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
    compare "print to an unwritable place" print "$folder/config.ini" -o "$folder/нет/f.pdf"
    # The printed form: the PDFs differ in their font files and creation times; their
    # pages and the text on them, in the order drawn, do not.
    local linux_code=0 windows_code=0
    "$linux_cli" print "$folder/config.ini" -o "$folder/linux.pdf" || linux_code=$?
    wine "$windows_cli" print "$folder/config.ini" -o "$folder/windows.pdf" || windows_code=$?
    pdftotext -raw "$folder/linux.pdf" "$work/linux.txt" 2>/dev/null || true
    pdftotext -raw "$folder/windows.pdf" "$work/windows.txt" 2>/dev/null || true
    pages() { pdfinfo "$1" 2>/dev/null | awk '/^Pages:/ { print $2 }'; }
    if [ "$linux_code$windows_code" = 00 ] && [ -s "$work/linux.txt" ] &&
        [ "$(pages "$folder/linux.pdf")" = "$(pages "$folder/windows.pdf")" ] &&
        cmp -s "$work/linux.txt" "$work/windows.txt"; then
        echo "same  print: $(pages "$folder/windows.pdf") pages, the same text ($(wc -l <"$work/linux.txt") lines)"
    else
        echo "DIFF  print: exit $linux_code on Linux, $windows_code on Windows;" \
            "$(pages "$folder/linux.pdf") and $(pages "$folder/windows.pdf") pages"
        diff "$work/linux.txt" "$work/windows.txt" | head -n 10 || true
        bad=1
    fi
    return $bad
}

# A virtual display for the windows, shared by the steps that show one.
start_display() {
    [ -n "$display_pid" ] && return 0
    Xvfb -displayfd 3 -screen 0 1024x700x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    display_pid=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(cat "$work/display")"
}

# The window whose caption starts with $1, within 60 s; its geometry in X, Y, WIDTH, HEIGHT.
wait_window() {
    local id=""
    for _ in $(seq 120); do
        id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)" && [ -n "$id" ] && break
        sleep 0.5
    done
    [ -n "$id" ] || return 1
    sleep 1.5 # painted
    eval "$(xdotool getwindowgeometry --shell "$id")"
}

# The width of the first label of the main window ("Ключ шифрования конфигурации :"),
# as drawn: the same font draws it within a few pixels, a serif one some 30 wider.
label_width() { # screenshot
    convert "$1" -crop "280x20+$((X + 10))+$((Y + 68))" +repage -fuzz 30% -trim -format '%w' info:
}

# Pixels of a colour inside the window.
pixels() { # screenshot, r,g,b
    convert "$1" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -fill black +opaque "rgb($2)" \
        -fill white -opaque "rgb($2)" -format '%[fx:round(mean*w*h)]' info:
}

smoke() {
    start_display
    local site="$work/site" bad=0 pid
    mkdir -p "$site"
    cp "$root/docs/example.ini" "$site/config.ini"
    # The same window on Linux first, to compare the fonts with.
    (cd "$site" && exec "$linux_editor" config.ini) >/dev/null 2>&1 &
    pid=$!
    wait_window "^Конфигуратор" || { echo "the Linux editor shows no window"; kill $pid; return 1; }
    import -window root "$work/linux.png"
    local linux_width
    linux_width="$(label_width "$work/linux.png")"
    kill $pid
    wait $pid 2>/dev/null || true

    # No settings yet: the editor's save below makes them.
    wine reg delete 'HKLM\Software\Quorin\TRAVO418' /f >/dev/null 2>&1 || true
    (cd "$site" && exec wine "$windows_editor" config.ini) >"$work/editor.log" 2>&1 &
    pid=$!
    if ! wait_window "^Конфигуратор"; then
        echo "FAIL  no window captioned Конфигуратор… within 60 s"
        cat "$work/editor.log"
        return 1
    fi
    echo "ok    the main window is up: ${WIDTH}x${HEIGHT}"
    import -window root "$work/main.png"
    local shots="$build/screenshots"
    mkdir -p "$shots"
    convert "$work/main.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$shots/main-window.png"
    local width
    width="$(label_width "$work/main.png")"
    if [ "$width" -ge $((linux_width - 5)) ] && [ "$width" -le $((linux_width + 5)) ]; then
        echo "ok    fonts as on Linux: a label $width px wide under wine, $linux_width px on Linux"
    else
        echo "FAIL  fonts: a label $width px wide under wine, $linux_width px on Linux"
        bad=1
    fi
    # The Keys tab, the seventh, at its place in the tab strip: rows in the modes' colours.
    xdotool mousemove $((X + 384)) $((Y + 12)) click 1
    sleep 1.5
    import -window root "$work/keys.png"
    convert "$work/keys.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$shots/main-window-keys.png"
    local colour count
    for colour in "113,255,113 guard" "255,170,170 duress" "170,170,255 patrol"; do
        count="$(pixels "$work/keys.png" "${colour% *}")"
        # A row of the grid is some 750 x 24 pixels.
        if [ "$count" -ge 10000 ]; then
            echo "ok    Keys: $count pixels in the ${colour#* } colour"
        else
            echo "FAIL  Keys: $count pixels in the ${colour#* } colour"
            bad=1
        fi
    done
    # The settings, saved by the editor: "Настройки", then "Применить".
    xdotool mousemove $((X + 740)) $((Y + 520)) click 1
    local saved=false
    if wait_window "^Параметры работы"; then
        xdotool mousemove $((X + 200)) $((Y + 522)) click 1
        for _ in $(seq 20); do
            wine reg query 'HKLM\Software\Quorin\TRAVO418' /v MaskPref 2>/dev/null |
                grep -q 'REG_SZ *GSM4' && saved=true && break
            sleep 0.5
        done
    fi
    if $saved; then
        echo "ok    the editor saved its settings under HKLM\\Software\\Quorin\\TRAVO418"
    else
        echo "FAIL  the editor saved no settings under HKLM\\Software\\Quorin\\TRAVO418"
        bad=1
    fi
    echo "        screenshots: $shots/"
    kill $pid 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    wineserver -p
    return $bad
}

# The CLI's listing of the drives and a write to the panel's disk (drive P:, a folder
# here) through the guarded path, as an installer's script would.
panel_write() {
    if ! wine "$windows_cli" disks >"$work/disks.txt" 2>"$work/disks.err"; then
        echo "FAIL  travo4gsm-cli disks: $(cat "$work/disks.err")"
        return 1
    fi
    local bad=0 code=0
    if grep -q $'^P:\t.*\tremovable' "$work/disks.txt"; then
        echo "ok    travo4gsm-cli disks lists P: as removable"
    else
        echo "FAIL  travo4gsm-cli disks does not list P:: $(cat "$work/disks.txt")"
        bad=1
    fi
    # A configuration that passes the check: the defaults and a key.
    printf 'ks1-site key\r\nks2-site key\r\n' >"$work/site.ini"
    printf 'oa-Sklad\r\nst-91\r\n' >"$panel/config.ini"
    cp "$panel/config.ini" "$work/old.ini"
    wine "$windows_cli" write "$work/site.ini" --to P: >"$work/write.out" 2>"$work/write.err" ||
        code=$?
    if [ $code -ne 0 ]; then
        echo "FAIL  write --to P: exit $code: $(cat "$work/write.err")"
        return 1
    fi
    echo "ok    write --to P: (exit 0)"
    [ "$(wc -c <"$panel/clock.txt")" = 21 ] && echo "ok    clock.txt: 21 bytes" ||
        { echo "FAIL  clock.txt"; bad=1; }
    if "$linux_cli" diff "$work/site.ini" "$panel/config.ini" >/dev/null; then
        echo "ok    config.ini on P: holds the configuration"
    else
        echo "FAIL  config.ini on P: differs from the configuration"
        bad=1
    fi
    # The copy of the panel's old file, named by the panel, in %APPDATA%\travo4gsm\backups.
    local copy
    copy="$(tr -d '\r' <"$work/write.out")"
    case "$copy" in
    'C:\users\'*'\AppData\Roaming\travo4gsm\backups\Sklad_'*.ini)
        copy="$WINEPREFIX/drive_c/${copy#C:\\}"
        if cmp -s "${copy//\\//}" "$work/old.ini"; then
            echo "ok    the old config.ini kept under %APPDATA%: $(basename "${copy//\\//}")"
        else
            echo "FAIL  the copy under %APPDATA% does not hold the old bytes"
            bad=1
        fi
        ;;
    *)
        echo "FAIL  the copy of the old config.ini: '$copy'"
        bad=1
        ;;
    esac
    # An armed panel: refused, its files as they were.
    touch "$panel/lock.txt"
    local before
    before="$(cd "$panel" && sha256sum config.ini clock.txt)"
    code=0
    wine "$windows_cli" write "$work/site.ini" --to P: >/dev/null 2>&1 || code=$?
    if [ $code -eq 77 ] && [ "$before" = "$(cd "$panel" && sha256sum config.ini clock.txt)" ]; then
        echo "ok    an armed panel (lock.txt) is refused (exit 77), its files untouched"
    else
        echo "FAIL  an armed panel: exit $code"
        bad=1
    fi
    rm "$panel/lock.txt"
    return $bad
}

# Made, installed silently, both programs started from where it put them (with
# nothing of the build on the path), and removed again.
setup_program() {
    "$root/scripts/make-setup-windows.sh" "$build" "$qt" "$work/setup" >"$work/setup.log" 2>&1 ||
        { cat "$work/setup.log"; return 1; }
    local setup bad=0
    setup="$(ls "$work"/setup/travo4gsm-*-setup.exe)"
    echo "ok    made $(basename "$setup") ($(du -k "$setup" | cut -f1) KiB)"
    local folder="$WINEPREFIX/drive_c/Program Files/travo4gsm"
    local menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
    local key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\travo4gsm'
    run "silent install (/S)" wine "$setup" /S || return 1
    local file
    for file in travo4gsm.exe travo4gsm-cli.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll \
        Qt6PrintSupport.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll \
        libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll translations/qtbase_ru.qm \
        qt.conf uninstall.exe; do
        [ -f "$folder/$file" ] || { echo "FAIL  not installed: $file"; bad=1; }
    done
    ls "$menu"/*.lnk >/dev/null 2>&1 || { echo "FAIL  no Start-menu entry"; bad=1; }
    [ $bad -eq 0 ] && echo "ok    installed: $(ls "$folder" | wc -l) entries, $(basename "$(ls "$menu"/*.lnk)")"

    local installed_cli='C:\Program Files\travo4gsm\travo4gsm-cli.exe'
    "$linux_cli" defaults >"$work/linux.out"
    if (cd "$work" && WINEPATH="" wine "$installed_cli" defaults >"$work/windows.out") &&
        cmp -s "$work/linux.out" "$work/windows.out"; then
        echo "same  the installed CLI's defaults ($(wc -c <"$work/windows.out") bytes)"
    else
        echo "FAIL  the installed CLI's defaults differ from Linux's"
        bad=1
    fi
    start_display
    local pid
    (cd "$work" && WINEPATH="" exec wine 'C:\Program Files\travo4gsm\travo4gsm.exe') \
        >"$work/installed.log" 2>&1 &
    pid=$!
    if wait_window "^Конфигуратор"; then
        echo "ok    the installed editor shows its window"
    else
        echo "FAIL  the installed editor shows no window"
        cat "$work/installed.log"
        bad=1
    fi
    kill $pid 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    wineserver -p

    # The uninstaller runs from a copy of itself and returns at once.
    run "silent uninstall (/S)" wine 'C:\Program Files\travo4gsm\uninstall.exe' /S || return 1
    for _ in $(seq 60); do [ -d "$folder" ] || break; sleep 0.5; done
    [ ! -d "$folder" ] || { echo "FAIL  left behind: $(cd "$folder" && find . | head)"; bad=1; }
    ! ls "$menu"/*.lnk >/dev/null 2>&1 || { echo "FAIL  the Start-menu entry stays"; bad=1; }
    ! wine reg query "$key" >/dev/null 2>&1 || { echo "FAIL  the uninstall key stays"; bad=1; }
    [ $bad -eq 0 ] && echo "ok    uninstalled: no folder, no Start-menu entry, no uninstall key"
    return $bad
}

step "test programs (GoogleTest) under wine" gtest_programs
step "the registry" registry
step "Qt Test programs under wine" qt_test_programs
step "the Linux CLI suite against the Windows CLI" linux_suite
step "the same bytes from both CLIs" same_bytes
step "the editor's window under wine" smoke
step "the panel write under wine" panel_write
step "the setup program under wine" setup_program

if [ "$failures" -ne 0 ]; then
    echo "$failures Windows step(s) failed"
    exit 1
fi
echo "every Windows check passed"
