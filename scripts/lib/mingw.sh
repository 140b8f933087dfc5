# What building for Windows needs: MinGW, and the libraries that Debian took out of JUCE.
# platform/mingw/Mingw.cmake expects them where they are left here.
# shellcheck shell=bash

mingw_platform=$root/platform/mingw

# build_windows_library TARGET SOURCE_PACKAGE CMAKE_OPTION...: for `provide`; the library, installed.
build_windows_library() {
    local target=$1 package=$2
    shift 2
    provide "$package" unpack_trixie_upstream_source "$package"

    say "Building $package for $target"
    quietly "configure $package" cmake -S "$deps/$package" -B build -G Ninja --install-prefix "$PWD/result" \
        --toolchain "$mingw_platform/$target.cmake" -DCMAKE_BUILD_TYPE=Release "$@"
    quietly "build $package" cmake --build build --target install
}

build_libpng() {
    build_windows_library "$1" libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_TOOLS=OFF
}

build_libjpeg() {
    build_windows_library "$1" libjpeg-turbo -DENABLE_SHARED=OFF -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF

    # JUCE includes this private header too.
    cp "$deps/libjpeg-turbo/jpegint.h" result/include
}

# provide_mingw TARGET
provide_mingw() {
    local target=$1 processor=x86-64
    [[ $target != windows-x86 ]] || processor=i686

    install_packages "g++-mingw-w64-$processor-posix" libz-mingw-w64-dev googletest
    provide mingw-headers unpack_trixie_package mingw-w64-common
    provide "libpng-$target" build_libpng "$target"
    provide "libjpeg-$target" build_libjpeg "$target"
}
