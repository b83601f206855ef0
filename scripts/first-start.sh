#!/usr/bin/env bash
# Installs a build into an empty folder, starts it in a real window and logs in with real keys.
# Usage: xvfb-run -a scripts/first-start.sh BUILD_FOLDER
set -euo pipefail
export LC_ALL=C.UTF-8
folder=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$folder"' EXIT
cmake --install "$1" --prefix "$folder" >/dev/null
cd "$folder"

# Waits for the visible window whose title matches, and gives it the keyboard.
focus() {
    local window
    window=$(timeout 60 xdotool search --sync --onlyvisible --name "$1" | head -n 1)
    xdotool windowfocus --sync "$window"
    sleep 0.5
}

log_in() {
    ./korvel &
    running=$!
    focus '^Korvel（V7.0）$'
    xdotool type 592
    xdotool key Return Return
    focus '当前工资月份'
}

log_in
echo "logged in and confirmed a month"

./korvel &
second=$!
focus '^Korvel：$'
xdotool key Return
if wait "$second"; then
    echo "a second start was not refused" >&2
    exit 1
fi
echo "a second start is refused"

kill -KILL "$running"
wait "$running" 2>/dev/null || true
log_in
echo "a killed run does not block the next"
