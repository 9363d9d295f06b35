#!/usr/bin/env bash
# The throwaway amd64 build root in which the arm64 build is cross-compiled and its tests run
# under emulation. Installing the :arm64 libraries on the machine itself would make apt upgrade the
# machine's own libc and much else to match, so they only ever go into this root.
#
#   chroot.sh path            print the root's folder
#   chroot.sh ensure          make the root (or finish making it) and install what it lacks
#   chroot.sh run CMD...      run CMD inside the root, with the clone mounted at /src
#   chroot.sh binfmt          let the kernel run arm64 programs through the root's emulator
#   chroot.sh release         take back what binfmt and run left: the kernel's entry and the
#                             root's mounts (a run that ended early leaves them otherwise)
#   chroot.sh remove          unmount and delete the root (and the kernel's entry for it)
#
# The root lives in the user's cache folder, outside the clone, so later runs and fresh clones
# reuse it. The archive it is made from is read from this machine's own apt sources.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/.." && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/scanbooth
root=${SCANBOOTH_CHROOT:-$cache/chroot-$(. /etc/os-release && echo "${VERSION_CODENAME}")-amd64}
sudo=""
[ "$(id -u)" = 0 ] || sudo=sudo

# Every clone on this machine shares the one root, and a run mounts its own clone at /src, so one
# command uses the root at a time; the commands it starts itself (which inherit the mark) go on.
if [ -z "${SCANBOOTH_CHROOT_HELD:-}" ]; then
    case "${1:-}" in
        ensure|run|binfmt|remove)
            mkdir -p "$cache"
            exec env SCANBOOTH_CHROOT_HELD=1 flock "$cache/chroot.lock" "$0" "$@" ;;
    esac
fi

# What the root holds: the cross compiler, the amd64 Qt tools (moc, rcc) that QT_HOST_PATH points
# at and lrelease, the arm64 libraries the app links with, the Chinese face the tests draw with,
# the packaging tools for the arm64 package, and ccache, whose cache (root's, /root/.cache/ccache
# in the root) lasts as long as the root.
HOST_PACKAGES="build-essential cmake ninja-build g++ g++-aarch64-linux-gnu pkg-config dpkg-dev fakeroot file ccache
debhelper help2man librsvg2-bin libwayland-bin wayland-protocols python3 qt6-l10n-tools fonts-droid-fallback
qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-multimedia-dev libgl-dev"
# The libraries are the Makefile's PACKAGES that the program and the tests link with; keep the two
# lists in step.
ARM64_PACKAGES="qt6-base-dev:arm64 qt6-svg-dev:arm64 qt6-multimedia-dev:arm64 libgl-dev:arm64
libgtest-dev:arm64 libjpeg62-turbo-dev:arm64 libpng-dev:arm64 libwebp-dev:arm64 libxcb1-dev:arm64 libglib2.0-dev:arm64 libwayland-dev:arm64 qt6-base-private-dev:arm64 libqt6svg6:arm64
qt6-image-formats-plugins:arm64 qt6-wayland:arm64 qt6-qpa-plugins:arm64
libgstreamer1.0-dev:arm64 libgstreamer-plugins-base1.0-dev:arm64 libyuv-dev:arm64"
# qemu 7.2 in the release cannot start a child process of an arm64 program (clone with the pidfd
# flag fails), so the emulator comes from the release's backports.
BACKPORTS_PACKAGES="qemu-user qemu-user-static"

codename() { . /etc/os-release && echo "$VERSION_CODENAME"; }

# The first archive in this machine's apt sources that carries the release itself (not its
# security updates), in either the one-line or the deb822 form.
archive() {
    local rel; rel=$(codename)
    {
        cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null \
            | awk -v rel="$rel" '$1 == "deb" {
                  i = 2; if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; i++ }
                  if ($(i + 1) == rel) print $i }' || true
        for f in /etc/apt/sources.list.d/*.sources; do
            [ -f "$f" ] || continue
            awk -v rel="$rel" '
                function flush() { if (types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " rel " ")) print uris
                                   types = uris = suites = "" }
                /^[ \t]*$/ { flush(); next }
                /^Types:/  { sub(/^Types:[ \t]*/, "");  types = $0 }
                /^URIs:/   { sub(/^URIs:[ \t]*/, "");   uris = $1 }
                /^Suites:/ { sub(/^Suites:[ \t]*/, ""); suites = $0 }
                END { flush() }' "$f"
        done
    } | head -n1
}

mounted() { mountpoint -q "$1"; }

# A command that is stopped still unmounts what it mounted.
trap 'exit 143' TERM INT HUP

mount_all() {
    mounted "$root/proc" || $sudo mount -t proc proc "$root/proc"
    mounted "$root/dev" || $sudo mount --rbind /dev "$root/dev"
    $sudo mkdir -p "$root/src"
    mounted "$root/src" || $sudo mount --bind "$src" "$root/src"
}

umount_all() {
    for m in src dev proc; do
        if mounted "$root/$m"; then $sudo umount -R "$root/$m" 2>/dev/null || $sudo umount -lR "$root/$m"; fi
    done
}

in_root() {
    $sudo env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive chroot "$root" "$@"
}

apt_in_root() { in_root apt-get -o DPkg::Lock::Timeout=600 -y -qq "$@"; }

ensure() {
    local mirror rel; rel=$(codename); mirror=$(archive)
    if [ -z "$mirror" ]; then
        echo "chroot: no archive for $rel found in this machine's apt sources" >&2; exit 1
    fi
    if [ ! -e "$root/.debootstrap-done" ]; then
        command -v debootstrap >/dev/null || {
            $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq debootstrap; }
        echo "chroot: making $root from $mirror ($rel)"
        $sudo mkdir -p "$root"
        $sudo debootstrap --variant=minbase --arch=amd64 "$rel" "$root" "$mirror"
        $sudo touch "$root/.debootstrap-done"
    fi
    # The root follows the machine's own sources (so its packages match the machine's), plus the
    # release's backports for the emulator.
    $sudo rm -f "$root/etc/apt/sources.list"
    $sudo rm -f "$root"/etc/apt/sources.list.d/*
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && $sudo cp "$f" "$root/etc/apt/${f#/etc/apt/}"
    done
    printf 'deb %s %s-backports main\n' "$mirror" "$rel" | $sudo tee "$root/etc/apt/sources.list.d/backports.list" >/dev/null
    local want; want=$(echo $HOST_PACKAGES $ARM64_PACKAGES $BACKPORTS_PACKAGES | sha1sum | cut -c1-12)
    if [ "$(cat "$root/.packages" 2>/dev/null)" != "$want" ]; then
        trap umount_all EXIT
        mount_all
        in_root dpkg --add-architecture arm64
        apt_in_root update
        apt_in_root -o Dpkg::Use-Pty=0 install --no-install-recommends $HOST_PACKAGES $ARM64_PACKAGES
        apt_in_root -o Dpkg::Use-Pty=0 install --no-install-recommends -t "$rel-backports" $BACKPORTS_PACKAGES
        apt_in_root clean
        echo "$want" | $sudo tee "$root/.packages" >/dev/null
    fi
}

# Lets the kernel start arm64 programs through the root's emulator, so arm64 programs that start
# others (the end-to-end tests start the app) work. The entry is registered with the F flag: the
# emulator is opened now, so it serves inside the root as well. Prints why when it cannot. Each
# run names its entry (SCANBOOTH_BINFMT_NAME) and takes back only its own, so runs side by side
# never pull the emulator from under each other; binfmt_misc mounted for it is unmounted once no
# entry is left.
BINFMT=/proc/sys/fs/binfmt_misc
BINFMT_NAME=${SCANBOOTH_BINFMT_NAME:-scanbooth-aarch64}
BINFMT_MOUNTED=$cache/$BINFMT_NAME.mounted-binfmt_misc
binfmt() {
    local emulator=$root/usr/bin/qemu-aarch64
    [ -x "$emulator" ] || { echo "the build root has no qemu-aarch64"; return 1; }
    if [ ! -e "$BINFMT/register" ]; then
        $sudo mount -t binfmt_misc binfmt_misc "$BINFMT" 2>/dev/null \
            || { echo "binfmt_misc is not mounted and cannot be mounted here"; return 1; }
        touch "$BINFMT_MOUNTED"
    fi
    [ -e "$BINFMT/$BINFMT_NAME" ] && return 0
    local magic='\x7fELF\x02\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\xb7\x00'
    local mask='\xff\xff\xff\xff\xff\xff\xff\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
    printf ':%s:M::%s:%s:%s:F' "$BINFMT_NAME" "$magic" "$mask" "$emulator" | $sudo tee "$BINFMT/register" >/dev/null 2>&1 \
        || { echo "registering an aarch64 entry in binfmt_misc was refused"; return 1; }
}

unbinfmt() {
    if [ -e "$BINFMT/$BINFMT_NAME" ]; then echo -1 | $sudo tee "$BINFMT/$BINFMT_NAME" >/dev/null; fi
    if [ -e "$BINFMT_MOUNTED" ]; then
        rm -f "$BINFMT_MOUNTED"
        if [ -z "$(ls "$BINFMT" | grep -vxE 'register|status')" ]; then $sudo umount "$BINFMT" 2>/dev/null || true; fi
    fi
}

case "${1:-}" in
    path) echo "$root" ;;
    archive) archive ;;
    ensure) ensure ;;
    run)
        shift
        # Another root (SCANBOOTH_CHROOT) is its maker's to make.
        [ -e "$root/.packages" ] || [ -n "${SCANBOOTH_CHROOT:-}" ] || ensure
        trap umount_all EXIT
        mount_all
        in_root "$@"
        ;;
    binfmt) binfmt ;;
    release)
        unbinfmt
        # Mounts are left only by a command that was killed outright; one still running holds the
        # lock, and its mounts are its own to take back.
        if [ -d "$root" ]; then
            mkdir -p "$cache"
            flock -n "$cache/chroot.lock" "$0" release-mounts || true
        fi
        ;;
    release-mounts) umount_all ;;
    remove)
        unbinfmt
        for r in "$root" "$cache/root-$(codename)-arm64"; do
            if [ -d "$r" ]; then root=$r umount_all; $sudo rm -rf --one-file-system "$r"; fi
        done
        ;;
    *) echo "usage: $0 path|archive|ensure|run CMD...|binfmt|release|remove" >&2; exit 2 ;;
esac
