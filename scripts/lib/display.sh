# A private X display with a window manager: without one, windows get no title bar and no focus.

display_processes=()

start_display() {
    say "Starting a private display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset \
        3>"$scratch/display" >"$scratch/display.log" 2>&1 9>&- &
    display_processes=($!)
    within 30 test -s "$scratch/display" || fail "Xvfb did not start: $(<"$scratch/display.log")"
    export DISPLAY=:$(<"$scratch/display")

    # Keeps the user's own key bindings and themes out of it.
    XDG_CONFIG_HOME=$scratch XDG_CACHE_HOME=$scratch \
        openbox --sm-disable --startup "touch '$scratch/managed'" >"$scratch/display.log" 2>&1 9>&- &
    display_processes=($! "${display_processes[@]}")
    within 30 test -e "$scratch/managed" || fail "openbox did not start: $(<"$scratch/display.log")"
}

stop_display() {
    local process
    for process in "${display_processes[@]}"; do
        kill "$process" 2>/dev/null || true
        wait "$process" 2>/dev/null || true
    done
}
