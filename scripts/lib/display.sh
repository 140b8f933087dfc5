# A display that nobody sees, on which tests have the mouse to themselves.
# shellcheck shell=bash

# Starts one and sets DISPLAY to it. The caller ends it with stop_display.
start_display() {
    local number
    read -r number < <(exec Xvfb -displayfd 1 -screen 0 1920x1080x24 -nolisten tcp -noreset 2>/dev/null) ||
        fail "could not start Xvfb"
    display_process=$!
    export DISPLAY=:$number
}

stop_display() {
    kill "$display_process"
}
