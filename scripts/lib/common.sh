# What every script shares: the project's folders, and how to report and how to fail.
# shellcheck shell=bash

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
deps=$root/.deps
cd "$root"

say() {
    printf '==> %s\n' "$*"
}

fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# quietly WHAT COMMAND...
# Shows the command's output only when it fails, and then ends the script with "could not WHAT".
quietly() {
    local what=$1 output
    shift
    output=$("$@" 2>&1) && return
    tail -n 40 <<<"$output" >&2
    fail "could not $what"
}

# provide NAME COMMAND...
# Makes .deps/NAME unless it is there. The command runs in an empty folder and leaves the
# dependency in ./result, which is moved into place whole: an interrupted run leaves nothing
# that a later one could mistake for finished.
provide() {
    local target=$deps/$1 scratch=$deps/$1.partial
    shift
    [[ ! -e $target ]] || return 0

    rm -rf "$scratch"
    mkdir -p "$scratch"
    (cd "$scratch" && "$@")
    mv "$scratch/result" "$target"
    rm -rf "$scratch"
}
