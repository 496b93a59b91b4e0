# Some kernels, often those of virtual machines, run no 32-bit programs. There the same 32-bit Wine runs
# under QEMU's user-mode emulator, kept in the build folder: the machine itself is not changed.

emulator=$build/emulator
wine_loader=/usr/lib/wine/wine

kernel_runs_wine() { "$wine_loader" --version >/dev/null 2>&1; }

# Wine crashes under Debian 12's own QEMU 7.2, so this takes the backport, from the machine's own mirror.
fetch_emulator() (
    local release mirror apt=$scratch/apt
    release=$(source /etc/os-release && echo "$VERSION_CODENAME")
    find_mirror() { apt-get indextargets --format '$(REPO_URI)' 'Origin: Debian' "Codename: $release" | sed -n 1p; }
    [[ -n $(find_mirror) ]] || as_root apt-get update
    mirror=$(find_mirror)

    mkdir -p "$apt/lists/partial" && cd "$apt" || exit
    echo "deb [arch=$(dpkg --print-architecture)] $mirror $release-backports main" >sources.list
    local private=(-o "Dir::Etc::SourceList=$apt/sources.list" -o Dir::Etc::SourceParts=-
        -o "Dir::State::Lists=$apt/lists" -o "Dir::Cache=$apt")
    apt-get "${private[@]}" update &&
        apt-get "${private[@]}" download "qemu-user/$release-backports" &&
        dpkg-deb --fsys-tarfile qemu-user_*.deb | tar --extract ./usr/bin/qemu-i386 &&
        install -D usr/bin/qemu-i386 "$emulator/bin/qemu-i386"
)

# write_launcher FILE COMMAND: a script that runs the command under the emulator.
write_launcher() {
    printf '#!/bin/sh\nexec qemu-i386 %s "$@"\n' "$2" >"$1"
    chmod +x "$1"
}

# Wine starts each process through the "wine-preloader" beside its loader, and finds its libraries from
# there too. So a copy of the loader, in a likeness of /usr, keeps every process inside the emulator.
prepare_emulator() {
    [[ -x $emulator/bin/qemu-i386 ]] ||
        quietly "Fetching QEMU, since this kernel runs no 32-bit programs" fetch_emulator
    install -D "$wine_loader" "$emulator/lib/wine/wine"
    mkdir -p "$emulator/share"
    ln -sfn /usr/lib/i386-linux-gnu "$emulator/lib/i386-linux-gnu"
    ln -sfn /usr/share/wine "$emulator/share/wine"
    write_launcher "$emulator/lib/wine/wine-preloader" ''
    write_launcher "$emulator/bin/wine" '"${0%/bin/*}/lib/wine/wine"'
    write_launcher "$emulator/bin/wineserver" /usr/lib/wine/wineserver32
}
