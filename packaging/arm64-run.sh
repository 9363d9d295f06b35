#!/usr/bin/env bash
# Runs the arm64 build's program (build-arm64/src/program/scanbooth) under emulation inside the build
# root, from the current folder, which must lie inside the clone: the clone is /src in there.
#
#   cd build-arm64/somewhere && ../../packaging/arm64-run.sh --virtual-time --script - < script
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/.." && pwd)
case "$PWD/" in
    "$src"/*) rel=${PWD#"$src"} ;;
    *) echo "arm64-run: run me from inside $src" >&2; exit 2 ;;
esac
exec "$here/chroot.sh" run sh -c 'cd "/src$1" && shift && exec env QT_QPA_PLATFORM=offscreen qemu-aarch64 /src/build-arm64/src/program/scanbooth "$@"' \
    sh "$rel" "$@"
