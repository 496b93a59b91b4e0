# What every script starts from: strict mode, messages, the build and the cleaning up.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=$root/build
cd "$root"

source scripts/lib/packages.sh
source scripts/lib/display.sh
source scripts/lib/emulator.sh
source scripts/lib/wine.sh

say() { printf '==> %s\n' "$*"; }

fail() {
    printf 'error: %s\n' "$*" >&2
    exit 1
}

# quietly WHAT COMMAND...: says what it is doing, and shows the command's output only if it fails.
quietly() {
    local what=$1 log=$scratch/step.log
    shift
    say "$what"
    "$@" >"$log" 2>&1 </dev/null || {
        cat "$log" >&2
        fail "this step failed: $what"
    }
}

# within SECONDS COMMAND...: repeats the command until it succeeds or the time is up.
within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Takes the build folder for this script alone, and sees to it that nothing outlives the script.
begin() {
    mkdir -p "$build"
    exec 9>"$build/lock"
    flock --nonblock 9 || fail "another script is using $build"
    scratch=$(mktemp -d)
    trap finish EXIT
    trap 'exit 130' INT TERM HUP
}

finish() {
    trap - EXIT
    stop_wine
    stop_display
    rm -rf "$scratch"
    exec 9>&-
}

# build_targets TARGET...: needs Wine running, since the stored data is written by Windows programs.
build_targets() {
    [[ -f $build/build.ninja ]] || quietly "Configuring" cmake --preset release
    quietly "Building $*" cmake --build --preset release --target "$@"
}
