# Cross-compiling for arm64 Linux phones on an amd64 Debian system whose multiarch set-up holds
# the :arm64 libraries (the throwaway build root that packaging/chroot.sh makes).
#
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
#
# The Qt libraries come from the arm64 Qt; moc, rcc and the other build tools from the amd64 Qt
# under QT_HOST_PATH. Where qemu-aarch64 is found, ctest and the build run arm64 programs through it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for the arm64 libraries")

# Multiarch keeps both architectures under /usr; CMAKE_LIBRARY_ARCHITECTURE picks the arm64 half.
# Programs are searched on the build machine, libraries and headers only for the target.
set(CMAKE_FIND_ROOT_PATH /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(QT_HOST_PATH /usr CACHE PATH "The amd64 Qt whose tools (moc, rcc, uic) the build runs")
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "The amd64 Qt's CMake packages")

find_program(SCANBOOTH_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static)
if(SCANBOOTH_QEMU_AARCH64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${SCANBOOTH_QEMU_AARCH64})
endif()
