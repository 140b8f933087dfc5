# The targets that scripts/build and scripts/test know, and what each of them needs.
# A target is built by the CMake preset of the same name, in build/TARGET.
# shellcheck shell=bash

. "$root/scripts/lib/debian.sh"
. "$root/scripts/lib/juce.sh"
. "$root/scripts/lib/mingw.sh"

# shellcheck disable=SC2034 # for the scripts that include this one
shipped_targets="linux-x86_64 windows-x86_64 windows-x86"

# choose_targets KNOWN NAME...
# Sets `targets` to the names, which must be among the words of KNOWN, or with no names to all of those.
choose_targets() {
    local known=$1 target
    shift
    read -ra targets <<<"${*:-$known}"

    for target in "${targets[@]}"; do
        [[ " $known " == *" $target "* ]] || fail "there is no target '$target' (there are: $known)"
    done
}

# provide_build_dependencies TARGET
provide_build_dependencies() {
    # Every target needs JUCE's Linux dependencies, for the tool that JUCE builds for this machine.
    install_packages g++ cmake ninja-build ccache pkg-config dpkg-dev patch \
        libeigen3-dev libgtest-dev libgmock-dev libbenchmark-dev \
        zlib1g-dev libpng-dev libjpeg-dev libfreetype-dev libfontconfig-dev \
        libx11-dev libxcomposite-dev libxcursor-dev libxext-dev libxinerama-dev libxrandr-dev libxrender-dev
    provide_juce
    provide_font

    [[ $1 != windows-* ]] || provide_mingw "$1"
}

# build TARGET [CMAKE_BUILD_OPTION...]
build() {
    local target=$1
    shift
    provide_build_dependencies "$target"

    say "Building $target"
    quietly "configure $target" cmake --preset "$target"
    cmake --build "build/$target" --parallel "$(nproc)" "$@" || fail "could not build $target"
}
