# Goes the whole road as a user would, with the X server's own mouse and keys, and believes only what it sees.

setting_key='HKCU\Software\VB and VBA Program Settings\Folvane\Settings'

# saw WHAT COMMAND...: waits until the command succeeds.
saw() {
    within 60 "${@:2}" || fail "did not see that $1"
    echo "    $1"
}

windows_titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true; }

# active_is TITLE COUNT: so many windows have the title, and one of them, now $active, has the keyboard.
active_is() {
    local found
    found=$(windows_titled "$1")
    active=$(xdotool getactivewindow 2>/dev/null) &&
        [[ $(wc -w <<<"$found") == "$2" ]] && grep -qx "$active" <<<"$found"
}

none_titled() { [[ -z $(windows_titled "$1") ]]; }

# click WINDOW X Y: in the window's own pixels.
click() { xdotool mousemove --window "$1" "$2" "$3" sleep 0.3 click 1; }

# pixel_is WINDOW X Y COLOUR
pixel_is() {
    [[ $(import -silent -window "$1" -crop "1x1+$2+$3" -depth 8 -format '%[hex:p{0,0}]' info: 2>/dev/null) == "$4" ]]
}

visible_windows() { xdotool search --onlyvisible --name '' | wc -l; }
more_windows_than() { (($(visible_windows) > $1)); }

setting_is() { wine reg query "$setting_key" /v DisplayOnConnect | tr -d '\r' | grep -q "REG_SZ *$1\$"; }

has_ended() { ! kill -0 "$1" 2>/dev/null; }

start_host() {
    wine build/host/host.exe &
    host_process=$!
}

close_host() {
    xdotool windowactivate --sync "$(windows_titled 'Stand-in host')" key alt+F4
    saw "Alt+F4 closed the host" has_ended "$host_process"
    wait "$host_process" || fail "the host exited with a failure"
}

choose_entry() {
    local before
    before=$(visible_windows)
    click "$host" 25 8
    saw 'the "Add-Ins" menu opened' more_windows_than "$before"
    none_titled Folvane || fail "the window was there before it was chosen"
    click "$host" 40 28
    saw 'choosing "Folvane" showed the window' active_is Folvane 1
    window=$active
    saw "the picture is in it" pixel_is "$window" 104 105 00FF00
}

take_tour() {
    local active host window host_process screenshot=$build/folvane.png
    say "Taking the tour"
    rm -f "$screenshot"
    wine reg delete "$setting_key" /f >/dev/null || true

    start_host
    saw "the host started" active_is 'Stand-in host' 1
    host=$active
    choose_entry

    click "$window" 264 28
    saw "OK showed the message" active_is Folvane 2
    # The box opens over the window. Move it down, so that the screenshot has both.
    xdotool windowmove --sync "$active" 405 505 sleep 1
    import -silent -window root -crop 700x480+162+135 +repage -strip "$screenshot"
    echo "    saved $screenshot"
    xdotool key Return
    saw "Enter closed the message" active_is Folvane 1

    click "$window" 264 60
    saw "Cancel hid the window" none_titled Folvane
    close_host
    saw 'the setting is "0"' setting_is 0

    start_host
    saw "the host started again" active_is 'Stand-in host' 1
    host=$active
    choose_entry
    close_host
    saw 'leaving with the window open saved "1"' setting_is 1

    start_host
    saw "the next start restored the window" active_is Folvane 1
    click "$active" 264 60
    saw "Cancel hid it" none_titled Folvane
    close_host
    say "All of it happened"
}
