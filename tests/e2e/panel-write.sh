#!/usr/bin/env bash
# The panel write on a real file system: a small ext4 image on a loop device that
# the kernel reports as removable (inside a mount namespace of this script's own),
# written with travo4gsm-cli as an installer's script would. After every refusal
# the panel's files are the same bytes as before.
#   tests/e2e/panel-write.sh CLI
# Exits 77 (skipped) where the machine does not allow it: not root, no mount
# namespace, no loop device.
set -euo pipefail

cli="$1"
skip() {
    echo "SKIPPED: $*"
    exit 77
}

if [ -z "${TRAVO_IN_NAMESPACE:-}" ]; then
    [ "$(id -u)" -eq 0 ] || skip "needs root for loop devices and mounts"
    command -v unshare >/dev/null && command -v losetup >/dev/null && command -v mkfs.ext4 >/dev/null ||
        skip "needs unshare, losetup and mkfs.ext4 (util-linux, e2fsprogs)"
    unshare -m true 2>/dev/null || skip "no mount namespace can be made here"
    exec env TRAVO_IN_NAMESPACE=1 unshare -m --propagation private "$0" "$@"
fi

work="$(mktemp -d)"
loop=""
cleanup() {
    set +e
    umount -q "$work/media/panel" 2>/dev/null
    umount -q "$work/media/panel" 2>/dev/null
    [ -n "$loop" ] && losetup -d "$loop"
    rm -rf "$work"
}
trap cleanup EXIT

truncate -s 16M "$work/panel.img"
mkfs.ext4 -q -L PANEL1 "$work/panel.img"
loop="$(losetup -f --show "$work/panel.img" 2>/dev/null)" || skip "no loop device can be attached"
name="$(basename "$loop")"
[ -e "/sys/block/$name/removable" ] || skip "the kernel shows no removable flag for $name"
echo 1 >"$work/removable"
mount --bind "$work/removable" "/sys/block/$name/removable"
mkdir -p "$work/media/panel" "$work/home"
panel="$work/media/panel"
mount "$loop" "$panel"
export HOME="$work/home" XDG_DATA_HOME="$work/home/data"
# A configuration that passes the check: the defaults and a key.
config="$work/site.ini"
printf 'ks1-site key\r\nks2-site key\r\n' >"$config"
backups="$XDG_DATA_HOME/travo4gsm/backups"

failures=0
fail() {
    echo "FAIL  $*"
    failures=$((failures + 1))
}
ok() { echo "ok    $*"; }
state() { # every file of the panel with its checksum, lost+found aside
    (cd "$1" && find . -path ./lost+found -prune -o -type f -print0 | sort -z | xargs -0r sha256sum)
}
# Runs a write, checks its exit code, and that the panel is as it was when it refused.
expect() { # name, code, arguments...
    local name="$1" code="$2"
    shift 2
    local before after history got=0
    before="$(state "$panel")"
    history="$(ls -A "$backups" 2>/dev/null || true)"
    "$cli" write "$@" >"$work/out" 2>"$work/err" || got=$?
    [ -z "${VERBOSE:-}" ] || cat "$work/err"
    after="$(state "$panel")"
    if [ "$got" != "$code" ]; then
        fail "$name: exit $got, expected $code: $(cat "$work/err")"
    elif [ "$code" != 0 ] && [ "$before" != "$after" ]; then
        fail "$name: the panel's files changed"
    elif [ "$code" != 0 ] && [ "$history" != "$(ls -A "$backups" 2>/dev/null || true)" ]; then
        fail "$name: the backups changed"
    else
        ok "$name (exit $got)"
    fi
}

# The disk chooser's list: the panel is there.
# (The label shows where the system's device manager names volumes.)
if "$cli" disks | grep -Eq "^$panel	(PANEL1)?	removable$"; then ok "disks lists the panel"; else
    fail "disks does not list the panel: $("$cli" disks)"
fi

# A clean write over the panel's old configuration.
printf 'oa-Sklad\r\nst-91\r\n' >"$panel/config.ini"
old="$(sha256sum <"$panel/config.ini")"
expect "a clean write" 0 "$config" --to "$panel"
copy="$(cat "$work/out")"
case "$copy" in "$backups/Sklad_"*.ini) ok "the copy is named by the panel: $(basename "$copy")" ;;
*) fail "the copy's path: '$copy'" ;; esac
[ "$(sha256sum <"$copy")" = "$old" ] && ok "the copy holds the old bytes" || fail "the copy's bytes"
[ "$(stat -c %s "$panel/clock.txt")" = 21 ] && [ "$(cat "$panel/clock.txt")" = "TRAVO 4GSM clock file" ] &&
    ok "clock.txt: 21 bytes" || fail "clock.txt"
if "$cli" diff "$config" "$panel/config.ini" >/dev/null; then ok "config.ini holds the configuration"; else
    fail "config.ini differs from the configuration"
fi
[ "$(ls -A "$panel" | grep -vc lost+found)" = 2 ] && ok "nothing else on the disk" || fail "left on the disk: $(ls -A "$panel")"

# Refusals, each leaving the panel as it was.
touch "$panel/lock.txt"
expect "an armed panel" 77 "$config" --to "$panel"
rm "$panel/lock.txt"

mv "$HOME/data" "$HOME/data.moved"
mkdir -p "$HOME/data"
mount -t tmpfs -o ro,size=1m tmpfs "$HOME/data"
expect "a backups folder that cannot be written" 73 "$config" --to "$panel"
expect "the same, written without a copy" 0 "$config" --to "$panel" --no-backup
umount "$HOME/data"
rmdir "$HOME/data"
mv "$HOME/data.moved" "$HOME/data"

chmod 444 "$panel/config.ini"
expect "a read-only config.ini" 73 "$config" --to "$panel"
chmod 644 "$panel/config.ini"

# A full disk: the old configuration stays whole and nothing half-written is left.
printf 'oa-Sklad\r\n' >"$panel/config.ini"
dd if=/dev/zero of="$panel/filler" bs=64k 2>/dev/null || true
dd if=/dev/zero of="$panel/filler2" bs=1k 2>/dev/null || true
sync
expect "a full disk" 73 "$config" --to "$panel"
if ls -A "$panel" | grep -q '\.tmp$'; then fail "a temporary file was left"; else ok "no temporary file left"; fi
rm "$panel/filler" "$panel/filler2"

# A fixed volume mounted over the panel hides it: that volume is no panel, and the
# panel under it is not touched.
before="$(state "$panel")"
mount -t tmpfs tmpfs "$panel"
expect "a fixed volume mounted over the panel" 69 "$config" --to "$panel"
[ -z "$(ls -A "$panel")" ] && ok "nothing written onto the volume over it" || fail "written over the panel: $(ls -A "$panel")"
umount "$panel"
[ "$before" = "$(state "$panel")" ] && ok "the panel under it as it was" || fail "the panel under it changed"

# Gone after it was listed: unmounted, or another volume in its place. Nothing may
# land in the empty mount point on this machine's own disk.
"$cli" disks >/dev/null
umount "$panel"
expect "a disk unmounted after it was listed" 69 "$config" --to "$panel"
[ -z "$(ls -A "$panel")" ] && ok "nothing written into the bare mount point" || fail "written locally: $(ls -A "$panel")"
mount -t tmpfs tmpfs "$panel"
expect "another, fixed volume at the same place" 69 "$config" --to "$panel"
[ -z "$(ls -A "$panel")" ] && ok "nothing written onto the other volume" || fail "written onto it"
umount "$panel"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "every panel write check passed"
