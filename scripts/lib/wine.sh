# The life of the private Wine prefix. scripts/wine runs programs in it.

wine_started=false

wine() { "$root/scripts/wine" "$@"; }
wineserver() { "$root/scripts/wine" --server "$@"; }

# Wine's services inherit the first program's output. Starting them here, with a file for it, keeps them
# from holding open a pipe that someone is reading.
boot_wine() {
    stop_wine # one left by a script that was killed would be tied to a display that is gone
    wineserver --persistent && timeout 600 "$root/scripts/wine" wineboot
} 9>&-

start_wine() {
    if kernel_runs_wine; then rm -rf "$emulator"; else prepare_emulator; fi
    mkdir -p "$build/wine/prefix" "$build/wine/locales"
    [[ -f $build/wine/locales/zh_CN.UTF-8/LC_CTYPE ]] ||
        quietly "Compiling the Chinese locale" localedef -i zh_CN -f UTF-8 "$build/wine/locales/zh_CN.UTF-8"

    wine_started=true
    [[ -f $build/wine/prefix/user.reg ]] || quietly "Creating the private Wine prefix" boot_wine
    quietly "Starting Wine" boot_wine
}

stop_wine() {
    $wine_started || return 0
    wineserver --kill || true
    wineserver --wait || true
}
