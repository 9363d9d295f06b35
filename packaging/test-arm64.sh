#!/usr/bin/env bash
# The test suite's arm64 build, cross-compiled in the build root and run there under qemu-user;
# then the same scripts on both architectures, whose dumps must agree.
#
# Left out: the tests that start servers (Xvfb, PulseAudio, D-Bus), the long ones, and the big
# photos that must decode within the phone's CPU budget, which emulation multiplies many times.
# Where the kernel cannot be taught to start arm64 programs (binfmt_misc), the tests that start
# the app as a program of its own are reported skipped, with the reason.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "$here/.." && pwd)
cd "$src"
jobs=${JOBS:-$(nproc)}
native=${NATIVE_BUILD:-build}

"$here/chroot.sh" ensure

# The kernel's entry for arm64 programs is this run's own and goes when it ends, failed or not.
export SCANBOOTH_BINFMT_NAME=${SCANBOOTH_BINFMT_NAME:-scanbooth-aarch64-$$}
trap '"$here/chroot.sh" release' EXIT
trap 'exit 143' TERM INT HUP

exclude="long|nosanitize"
echo "SKIPPED (arm64): Phones/BigPhoto.*: a CPU-time budget means nothing under emulation"
filter="-Phones/BigPhoto.*"
if ! why=$("$here/chroot.sh" binfmt); then
    # Under CI the machine is root's and can always be taught; a skip there would hide a fault.
    if [ "${CI:-}" = true ]; then echo "test-arm64: $why" >&2; exit 1; fi
    echo "SKIPPED (arm64): e2e_tests, corpus_program_smoke, artwork_sounds_match_their_sources, DemoSheets.*: $why"
    skip="e2e_tests|corpus_program_smoke|artwork_sounds_match_their_sources"
    filter="$filter:DemoSheets.*"
else
    skip="^$"
fi

"$here/chroot.sh" run env GTEST_FILTER="$filter" sh -c "
    set -e
    cd /src
    if command -v ccache >/dev/null; then export CMAKE_C_COMPILER_LAUNCHER=ccache CMAKE_CXX_COMPILER_LAUNCHER=ccache; fi
    cmake -S . -B build-arm64 -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
        -DSCANBOOTH_NOSANITIZE_TESTS=OFF >/dev/null
    cmake --build build-arm64 -j $jobs
    cd build-arm64
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $jobs -LE '$exclude' -E '$skip'
"

# The same scripts on both: the native build's program here, the arm64 one under emulation.
mkdir -p build-arm64/cross
SCANBOOTH_OTHER_RUN="$here/arm64-run.sh" SCANBOOTH_CROSS_FOLDER="$src/build-arm64/cross" \
    QT_QPA_PLATFORM=offscreen "$native/tests/cross_arch_tests"
