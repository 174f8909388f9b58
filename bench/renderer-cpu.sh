#!/usr/bin/env bash
# Prints the renderer's CPU seconds per second of run, in its real
# full-screen window under Wine, with the design's loop and with steady
# speed (/SteadySpeed), each over the same stretch once its window shows;
# the X server's beside it, which takes the frames.
#   bash bench/renderer-cpu.sh [seconds]   (seconds a run, default 10)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${ZENTROPE_BENCH_BUILD:-$repo/build-bench}
seconds=${1:-10}

bash "$repo/scripts/ensure-deps.sh" run
. "$repo/scripts/lib/wine.sh"
bash "$repo/scripts/build.sh" "$build" -DZENTROPE_TESTS=OFF

session=$(mktemp -d)
trap 'zentrope_stop_session "$session"; rm -rf "$session"' EXIT
zentrope_start_session "$session" private 1024x768x24
xvfb=$(cat "$session/xvfb.pid")
ticks=$(getconf CLK_TCK)

# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

run() {
  local renderer pid start_cpu start_x start_time end_cpu end_x end_time
  renderer=$build/bin/3D_Zentrope.dll
  # wine execs its loader, so this process becomes the renderer.
  wine "$renderer" "$@" </dev/null >/dev/null 2>&1 &
  pid=$!
  for _ in $(seq 300); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Zentrope_VC"' && break
    sleep 0.1
  done
  if ! xwininfo -root -tree 2>/dev/null | grep -q '"Zentrope_VC"'; then
    echo "the renderer's window did not show" >&2
    return 1
  fi
  start_cpu=$(cpu_ticks "$pid") start_x=$(cpu_ticks "$xvfb") start_time=$(date +%s.%N)
  sleep "$seconds"
  end_cpu=$(cpu_ticks "$pid") end_x=$(cpu_ticks "$xvfb") end_time=$(date +%s.%N)
  # A close request, as Alt+F4 gives; then the process ends by itself.
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  awk -v what="${1:-design loop}" -v r=$((end_cpu - start_cpu)) -v x=$((end_x - start_x)) \
      -v t0="$start_time" -v t1="$end_time" -v hz="$ticks" \
      'BEGIN { t = t1 - t0; printf "%-14s renderer %.3f CPU s/s, X server %.3f CPU s/s, over %.1f s\n", what, r / hz / t, x / hz / t, t }'
}

echo "Renderer CPU per second of run, 1024x768 (Wine, Mesa llvmpipe):"
run
run /SteadySpeed
