# Dependencies from Debian: packages installed on this machine (Debian 12), and the few newer ones
# that are only unpacked into .deps/ (from Debian 13, "trixie").
# shellcheck shell=bash

as_root() {
    if ((EUID == 0)); then
        "$@"
    else
        sudo "$@"
    fi
}

# Asks for the password, if there is one, while the terminal is still in view.
require_root() {
    ((EUID != 0)) || return 0
    command -v sudo >/dev/null || fail "sudo is missing: install it, or run this script once as root"
    sudo true || fail "could not become root to install packages"
}

update_package_lists() {
    require_root
    quietly "update the package lists" as_root apt-get update
}

is_installed() {
    dpkg-query --show --showformat='${db:Status-Status}\n' "$1" 2>/dev/null | grep -x installed >/dev/null
}

# install_packages NAME...
install_packages() {
    command -v apt-get >/dev/null ||
        fail "apt-get is missing: these scripts need Debian 12 (the README says how to build without them)"

    local package missing=()
    for package; do
        is_installed "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    say "Installing ${missing[*]}"
    update_package_lists
    quietly "install ${missing[*]}" as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# add_architecture NAME: lets `install_packages` install packages named PACKAGE:NAME.
add_architecture() {
    [[ $(dpkg --print-foreign-architectures) != *"$1"* ]] || return 0
    require_root
    quietly "add the architecture $1" as_root dpkg --add-architecture "$1"
}

debian_mirror() {
    # shellcheck disable=SC2016 # apt's own placeholder
    apt-get indextargets --format '$(REPO_URI)' 'Label: Debian' | sed -n 1p
}

# apt-get with a source list, package lists and cache of its own, so that the machine's stay untouched.
private_apt() {
    local folder=$1
    shift
    apt-get -o Dir::Etc::SourceList="$folder/sources.list" -o Dir::Etc::SourceParts=/dev/null \
        -o Dir::State::Lists="$folder/lists" -o Dir::State::Status=/dev/null -o Dir::Cache="$folder/cache" \
        -o APT::Architectures=amd64 -o APT::Sandbox::User="$(id -un)" \
        -o Acquire::Languages=none -o Acquire::Retries=3 "$@"
}

fetch_trixie_index() {
    local keyring=/usr/share/keyrings/debian-archive-keyring.gpg mirror
    [[ -n $(debian_mirror) ]] || update_package_lists
    mirror=$(debian_mirror)
    [[ -n $mirror ]] || fail "this machine's apt sources name no Debian mirror"

    say "Fetching the package index of Debian 13"
    mkdir -p result/lists/partial result/cache
    printf '%s [signed-by=%s] %s trixie main\n' deb "$keyring" "$mirror" deb-src "$keyring" "$mirror" \
        >result/sources.list
    quietly "fetch the package index of Debian 13" private_apt "$PWD/result" update --error-on=any
}

# from_trixie ARGUMENT... PACKAGE
from_trixie() {
    provide trixie fetch_trixie_index
    say "Fetching ${*: -1} from Debian 13"
    quietly "download ${*: -1} (if the index is out of date, delete .deps/trixie)" private_apt "$deps/trixie" "$@"
}

# unpack_trixie_package PACKAGE: for `provide`; the package's files, as they would be installed.
unpack_trixie_package() {
    from_trixie download "$1"
    quietly "unpack $1" dpkg --extract ./*.deb result
}

# unpack_trixie_source PACKAGE: for `provide`; the package's sources, with Debian's patches.
unpack_trixie_source() {
    from_trixie source "$1"
    mv ./*/ result
}

# unpack_trixie_upstream_source PACKAGE: for `provide`; the package's sources as their authors released them.
unpack_trixie_upstream_source() {
    from_trixie source --tar-only "$1"
    mkdir result
    quietly "unpack $1" tar --extract --file ./*.orig.tar.*z --directory result --strip-components 1
}

provide_font() {
    provide source-sans unpack_trixie_package fonts-adobe-sourcesans3
}
