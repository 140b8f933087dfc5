# JUCE, from Debian 13, with the patches in platform/juce. Each patch opens with its reason.
# shellcheck shell=bash

juce_patches() {
    cat "$root"/platform/juce/*.patch
}

patch_juce() {
    say "Patching JUCE"

    # With new dates, so that a file that is no longer patched is compiled again too.
    cp -r "$deps/juce-unpatched" result
    cd result || exit
    juce_patches >applied.patch

    # JUCE's lines end in CR LF, and ours do not.
    sed -n 's|^+++ b/||p' applied.patch | xargs sed -i 's/\r$//'
    quietly "patch JUCE" patch --strip=1 --fuzz=0 --force --input=applied.patch
}

provide_juce() {
    provide juce-unpatched unpack_trixie_source juce

    cmp --silent <(juce_patches) "$deps/juce/applied.patch" || rm -rf "$deps/juce"
    provide juce patch_juce
}
