# The program that draws the editor's pictures, which is a project of its own.
# shellcheck shell=bash

build_artwork_program() {
    install_packages g++ cmake ninja-build pkg-config libcairo2-dev libfreetype-dev libharfbuzz-dev

    say "Building the drawing program"
    quietly "configure the drawing program" cmake -S resources/artwork -B build/artwork -G Ninja -DCMAKE_BUILD_TYPE=Release
    quietly "build the drawing program" cmake --build build/artwork
}
