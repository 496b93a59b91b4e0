# The Debian packages that the scripts need, by purpose.

build_packages=(g++-mingw-w64-i686-win32 cmake ninja-build wine wine32:i386 locales fonts-wqy-microhei)
display_packages=(xvfb openbox)
tour_packages=(xdotool imagemagick)
test_packages=(clang-format doctest-dev python3-olefile python3-pefile)

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# install_packages PACKAGE...: installs those that are missing.
install_packages() {
    local package missing=()
    command -v dpkg-query >/dev/null || fail "this script needs Debian; elsewhere, follow it by hand"
    for package; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    as_root dpkg --add-architecture i386 || fail "installing ${missing[*]} needs root or sudo"
    quietly "Updating the package lists" as_root apt-get update
    quietly "Installing ${missing[*]}" as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}
