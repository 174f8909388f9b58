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

session=$(mktemp -d)
trap 'zentrope_stop_session "$session"; rm -rf "$session"' EXIT
zentrope_start_session "$session" cached

echo "No display: running on a virtual screen ($DISPLAY) for $seconds s."
wine "$program" "${args[@]}" </dev/null >/dev/null 2>&1 &
sleep "$seconds"
mkdir -p "$(dirname "$screenshot")"
import -window root "$screenshot"
echo "Screenshot saved to $screenshot"
