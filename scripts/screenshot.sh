#!/usr/bin/env bash
# Takes pictures of the editor's main window under Xvfb:
#   ./scripts/screenshot.sh [OUT.png] [FILE]
# OUT.png shows the window as it starts (with FILE, if given); OUT-keys.png beside
# it shows the Keys page of the same window.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="$(realpath -m "${1:-$root/docs/main-window.png}")"
keys="${out%.png}-keys.png"
file="${2:+$(realpath "$2")}"
"$root/scripts/build.sh" >&2
"$root/scripts/apt-install.sh" xvfb xauth imagemagick xdotool >&2
# An empty folder, so that no config.ini lying around is opened instead of FILE or the defaults.
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
xvfb-run -a -s "-screen 0 1024x700x24" bash -c '
    "$0" ${1:+"$1"} & app=$!
    sleep 4
    import -window root "'"$work"'/root.png"
    # The Keys tab, the seventh, at its place in the tab strip of the window.
    eval "$(xdotool getwindowgeometry --shell "$(xdotool search --name "^Конфигуратор" | head -1)")"
    xdotool mousemove $((X + 384)) $((Y + 12)) click 1
    sleep 1
    import -window root "'"$work"'/keys.png"
    kill $app' "$root/build/src/app/travo4gsm" "$file"
# The screen around the window is black; cut it away.
convert "$work/root.png" -trim +repage "$out"
convert "$work/keys.png" -trim +repage "$keys"
echo "$out"
echo "$keys"
