#!/usr/bin/env bash
# Builds the screensaver and starts a saver run under Wine. On the user's X
# display it runs until Escape; with no display it runs on a virtual
# 1024x768 screen for a few seconds and saves a screenshot to
# out/screenshot.png (or $ZENTROPE_SCREENSHOT).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${ZENTROPE_RUN_BUILD:-$repo/build-run}
screenshot=${ZENTROPE_SCREENSHOT:-$repo/out/screenshot.png}
seconds=${ZENTROPE_RUN_SECONDS:-5}
program=3D_Zentrope.scr
args=(/s)

bash "$repo/scripts/ensure-deps.sh" run
. "$repo/scripts/lib/wine.sh"
zentrope_ensure_prefix
bash "$repo/scripts/build.sh" "$build" -DZENTROPE_TESTS=OFF

export WINEPREFIX
WINEPREFIX=$(zentrope_cache_dir)/wineprefix
export WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
cd "$build/bin"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  echo "Starting $program ${args[*]} on $DISPLAY; press Escape to end it."
  wine "$program" "${args[@]}"
  wineserver -w
  exit 0
fi

xvfb_pid=
cleanup() {
  wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT
read -r xvfb_pid num < <(zentrope_start_xvfb 1024x768x24)
export DISPLAY=:$num
zentrope_start_wineserver

echo "No display: running on a virtual screen (:$num) for $seconds s."
wine "$program" "${args[@]}" </dev/null >/dev/null 2>&1 &
sleep "$seconds"
mkdir -p "$(dirname "$screenshot")"
import -window root "$screenshot"
echo "Screenshot saved to $screenshot"
