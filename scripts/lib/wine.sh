# Running Windows programs: each target has a Wine prefix of its own, in build/TARGET/wine.
# shellcheck shell=bash

. "$root/scripts/lib/display.sh"

wine_programs=/usr/lib/wine

# Some kernels, such as those of many containers, cannot run 32-bit programs.
needs_qemu() {
    [[ $1 == windows-x86 ]] && ! /lib/ld-linux.so.2 --version &>/dev/null
}

# For `provide`. Debian 12's QEMU spins for ever on the memory that Wine reserves.
unpack_qemu() {
    unpack_trixie_package qemu-user
    mv result package
    mv package/usr/bin/qemu-i386 result
}

# Wine starts every process through a `wine-preloader` beside its own program, if there is one. A
# private copy with a preloader of ours thus puts them all under QEMU, and the machine stays as it is.
make_emulated_wine() {
    local tree=$1
    mkdir -p "$tree/lib/wine"
    ln -sfn /usr/share "$tree/share"
    ln -sfn /usr/lib/i386-linux-gnu "$tree/lib/i386-linux-gnu"
    cp --remove-destination "$wine_programs/wine" "$tree/lib/wine/wine"
    cp --remove-destination "$wine_programs/wineserver64" "$tree/lib/wine/wineserver"
    printf '#!/bin/bash\nWINELOADERNOEXEC=1 exec %q "$@"\n' "$deps/qemu-i386" >"$tree/lib/wine/wine-preloader"
    chmod +x "$tree/lib/wine/wine-preloader"
}

# choose_wine TARGET FOLDER
# Sets the environment for a target's prefix, and `wine` to the command that runs a program in it.
choose_wine() {
    local target=$1 folder=$2

    # Wine links a prefix's documents to the home folder, and its libraries keep their caches there.
    unset "${!XDG_@}" "${!WINE@}"
    export HOME=$folder/home TMPDIR=$folder WINEPREFIX=$folder/prefix WINEARCH=win64 LC_ALL=C.UTF-8
    export OSTREL_SCRATCH_DESKTOP=1
    mkdir -p "$HOME"

    # Of all that Wine has to say, only why a DLL would not load.
    export WINEDEBUG=-all,err+module

    # No installers for .NET and Gecko, no desktop menus, no browser, and no debugger, whose dialog
    # would turn a crash into a hang. No OpenGL either, so that a machine's drivers play no part.
    export WINEDLLOVERRIDES='mscoree,mshtml,winemenubuilder.exe,winebrowser.exe,winedbg.exe='
    export WINE_D3D_CONFIG=renderer=no3d

    wine=("$wine_programs/wine64")

    if [[ $target == windows-x86 ]]; then
        WINEARCH=win32
        wine=("$wine_programs/wine")
    fi

    if needs_qemu "$target"; then
        make_emulated_wine "$folder/emulated"
        wine=("$folder/emulated/lib/wine/"{wine-preloader,wine})
    fi
}

# Ends every process of the chosen prefix, and no others.
stop_wine() {
    "$wine_programs/wineserver64" --kill || true
    "$wine_programs/wineserver64" --wait
}

# run_under_wine TARGET PROGRAM [ARGUMENT...]
# Runs the program alone in the target's prefix, on a display of its own, so that it has the mouse
# to itself. Nothing is left running: Wine's services would hold the caller's pipes open.
run_under_wine() (
    local target=$1 folder=$root/build/$1/wine lock
    shift

    exec {lock}<"$folder"
    flock "$lock"
    choose_wine "$target" "$folder"

    # A run that was killed, as ctest does on a timeout, could not clear up after itself.
    stop_wine

    start_display {lock}<&-
    trap 'stop_wine; stop_display' EXIT

    "${wine[@]}" "$@" {lock}<&-
)

# provide_wine TARGET
provide_wine() {
    local target=$1 folder=$root/build/$1/wine

    # Under Wine, JUCE's default font is Bitstream Vera, and without it text is blank.
    install_packages wine64 xvfb ttf-bitstream-vera

    if [[ $target == windows-x86 ]]; then
        add_architecture i386
        install_packages wine32:i386
    fi

    if needs_qemu "$target"; then
        provide qemu-i386 unpack_qemu
    fi

    [[ ! -e $folder/ready ]] || return 0

    say "Making a Wine prefix for $target"
    rm -rf "$folder"
    mkdir -p "$folder"
    quietly "make a Wine prefix for $target" run_under_wine "$target" winecfg -v win10

    # There is no window manager, and Wine would wait two seconds for one whenever a window closes.
    quietly "set up the Wine prefix for $target" run_under_wine "$target" \
        reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f
    touch "$folder/ready"
}
