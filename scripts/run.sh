#!/usr/bin/env bash
# Builds the screensaver (into build-run/, or $ZENTROPE_RUN_BUILD, without
# the tests) and starts a saver run under Wine. On the user's X display it
# runs until Escape; with no display it runs on a virtual 1024x768 screen,
# waits for the cloud's window, lets it run for a few seconds and saves a
# screenshot to out/screenshot.png (or $ZENTROPE_SCREENSHOT); it fails when
# the window never comes.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${ZENTROPE_RUN_BUILD:-$repo/build-run}
screenshot=${ZENTROPE_SCREENSHOT:-$repo/out/screenshot.png}
seconds=${ZENTROPE_RUN_SECONDS:-5}
wait=${ZENTROPE_RUN_WAIT:-60}  # for the cloud's window to appear
program=3D_Zentrope.scr
args=(/s)

bash "$repo/scripts/ensure-deps.sh" run
. "$repo/scripts/lib/wine.sh"
zentrope_ensure_prefix
bash "$repo/scripts/build.sh" "$build" -DZENTROPE_TESTS=OFF

cd "$build/bin"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  export WINEPREFIX
  WINEPREFIX=$(zentrope_cached_prefix)
  zentrope_export_wine_settings
  echo "Starting $program ${args[*]} on $DISPLAY; press Escape to end it."
  wine "$program" "${args[@]}"
  wineserver -w
  exit 0
fi

# True once a window titled $1 is shown on the display, false when $2
# seconds pass first or the process $3 (the saver) has ended.
wait_for_window() {
  local deadline=$((SECONDS + $2))
  until xwininfo -name "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; do
    kill -0 "$3" 2>/dev/null || return 1
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}

session=$(mktemp -d)
trap 'zentrope_stop_session "$session"; rm -rf "$session"' EXIT
zentrope_start_session "$session" cached

echo "No display: running on a virtual screen ($DISPLAY)."
wine "$program" "${args[@]}" </dev/null >/dev/null 2>&1 &
saver=$!
if ! wait_for_window Zentrope_VC "$wait" "$saver"; then
  echo "The cloud's window did not appear within $wait s: the saver did not start. No screenshot." >&2
  exit 1
fi
echo "The cloud is up; taking a screenshot after $seconds s."
sleep "$seconds"
mkdir -p "$(dirname "$screenshot")"
import -window root "$screenshot"
echo "Screenshot saved to $screenshot"
