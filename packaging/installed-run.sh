#!/usr/bin/env bash
# Runs the scanbooth installed in the clean arm64 root of install-check.sh, from the current
# folder, which must lie inside the clone (the clone is /src in there).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/.." && pwd)
case "$PWD/" in
    "$src"/*) rel=${PWD#"$src"} ;;
    *) echo "installed-run: run me from inside $src" >&2; exit 2 ;;
esac
export SCANBOOTH_CHROOT=${SCANBOOTH_CHROOT:-${XDG_CACHE_HOME:-$HOME/.cache}/scanbooth/root-$(. /etc/os-release && echo "$VERSION_CODENAME")-arm64}
exec "$here/chroot.sh" run sh -c 'cd "/src$1" && shift && exec env QT_QPA_PLATFORM=offscreen /usr/bin/scanbooth "$@"' sh "$rel" "$@"
