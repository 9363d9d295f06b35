#!/usr/bin/env bash
# Installs the arm64 package into a clean arm64 Debian root, as a phone would install it, with
# nothing but what its Depends bring, and runs the installed program there under emulation: the
# tour and the scan scripts of tests/cross must give the same dumps as the amd64 build here.
#
# The root (minbase, made once with debootstrap under qemu-user) lives beside the build root in
# the user's cache folder; the package is installed afresh on every run.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/.." && pwd)
cd "$src"
native=${NATIVE_BUILD:-build}
cache=${XDG_CACHE_HOME:-$HOME/.cache}/scanbooth
rel=$(. /etc/os-release && echo "$VERSION_CODENAME")
export SCANBOOTH_CHROOT=$cache/root-$rel-arm64
sudo=""
[ "$(id -u)" = 0 ] || sudo=sudo

deb=$(ls out/deb/scanbooth_*_arm64.deb 2>/dev/null | tail -n1)
[ -n "$deb" ] || { echo "install-check: no arm64 package in out/deb (make deb first)" >&2; exit 1; }
why=$(env -u SCANBOOTH_CHROOT "$here/chroot.sh" binfmt) || { echo "install-check: cannot run arm64 programs here: $why" >&2; exit 1; }

if [ ! -e "$SCANBOOTH_CHROOT/.debootstrap-done" ]; then
    mirror=$("$here/chroot.sh" archive)
    echo "install-check: making the clean arm64 root $SCANBOOTH_CHROOT from $mirror"
    $sudo mkdir -p "$SCANBOOTH_CHROOT"
    $sudo debootstrap --variant=minbase --arch=arm64 "$rel" "$SCANBOOTH_CHROOT" "$mirror"
    $sudo cp /etc/apt/sources.list.d/*.sources "$SCANBOOTH_CHROOT/etc/apt/sources.list.d/" 2>/dev/null || true
    [ -f /etc/apt/sources.list ] && $sudo cp /etc/apt/sources.list "$SCANBOOTH_CHROOT/etc/apt/"
    $sudo touch "$SCANBOOTH_CHROOT/.debootstrap-done" "$SCANBOOTH_CHROOT/.packages"
fi

# Afresh: whatever an earlier install brought stays, but the package itself is this one.
"$here/chroot.sh" run sh -c "
    set -e
    apt-get -o DPkg::Lock::Timeout=600 -qq update
    apt-get -o DPkg::Lock::Timeout=600 -y -qq -o Dpkg::Use-Pty=0 remove scanbooth >/dev/null 2>&1 || true
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -qq -o Dpkg::Use-Pty=0 \
        install --no-install-recommends /src/$deb >/dev/null
    dpkg -s scanbooth | sed -n 's/^Version: /install-check: installed scanbooth /p'
    scanbooth --version
"

mkdir -p build-deb/install-check
SCANBOOTH_OTHER_RUN="$here/installed-run.sh" SCANBOOTH_CROSS_FOLDER="$src/build-deb/install-check" \
    QT_QPA_PLATFORM=offscreen "$native/tests/cross_arch_tests"
