#!/usr/bin/env bash
# Builds the package for one architecture and checks it as a distribution would.
#
#   deb.sh amd64    native, on this machine
#   deb.sh arm64    cross-compiled inside the build root of chroot.sh
#
# The package lands in out/deb/; the build works in build-deb/ARCH/. Any error or warning of
# desktop-file-validate, appstreamcli or lintian fails the build.
set -euo pipefail

arch=${1:?usage: deb.sh amd64|arm64}
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/.." && pwd)
cd "$src"

# One version everywhere: the build's, the changelog's and the newest release in the metainfo.
version=$(sed -n 's/^project(scanbooth VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
changelog=$(sed -n '1s/^scanbooth (\([^)]*\)).*/\1/p' packaging/debian/changelog)
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' packaging/com.scanbooth.scanbooth.metainfo.xml | head -n1)
if [ "$version" != "$changelog" ] || [ "$version" != "$release" ]; then
    echo "deb: versions disagree: CMakeLists.txt $version, debian/changelog $changelog, metainfo $release" >&2
    exit 1
fi

work=build-deb/$arch
tree=$work/scanbooth-$version
rm -rf "$work"
mkdir -p "$tree" out/deb
# The sources as they stand in the clone, committed or not, without builds or results.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z --cached --others --exclude-standard | tar -c --null -T - -f - | tar -x -C "$tree"
else
    tar -c --exclude=./build --exclude='./build-*' --exclude=./out -f - . | tar -x -C "$tree"
fi
cp -r packaging/debian "$tree/debian"

export DEB_BUILD_OPTIONS="noautodbgsym parallel=${JOBS:-$(nproc)}"
# Compiles go through ccache where it is installed (CMake takes the launcher from the environment).
launcher='if command -v ccache >/dev/null; then export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache; fi'
case "$arch" in
    amd64)
        (eval "$launcher" && cd "$tree" && dpkg-buildpackage -b -uc -us --no-sign)
        ;;
    arm64)
        "$here/chroot.sh" run env DEB_BUILD_OPTIONS="$DEB_BUILD_OPTIONS" \
            sh -c "$launcher; cd /src/$tree && dpkg-buildpackage -b -uc -us --no-sign -a arm64"
        ;;
    *) echo "deb: no package for '$arch'" >&2; exit 2 ;;
esac

deb=scanbooth_${version}_${arch}.deb
mv "$work/$deb" out/deb/
echo "deb: out/deb/$deb ($(du -k "out/deb/$deb" | cut -f1) KiB)"

# The installed desktop entry and metainfo are checked, not the sources they came from.
files=$work/installed
rm -rf "$files" && mkdir -p "$files"
dpkg-deb -x "out/deb/$deb" "$files"
desktop-file-validate "$files"/usr/share/applications/*.desktop
appstreamcli validate --pedantic --no-net "$files"/usr/share/metainfo/*.metainfo.xml
lintian --fail-on error,warning --display-info "out/deb/$deb"
echo "deb: $deb passes desktop-file-validate, appstreamcli and lintian"
