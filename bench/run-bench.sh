#!/usr/bin/env bash
# Builds the benchmarks and prints their figures: the cloud of one breathing
# cycle with the plain loop and each fast path this processor can run, the
# renderer's frame rate under Wine, switched to 1024x768 and kept at
# 1920x1080, then with black covers and with the cloud on every monitor on
# two monitors, then the WAV check's walk over files of millions of the
# smallest chunks.
#   bash bench/run-bench.sh [frames]   (frames drawn per run, default 256)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${ZENTROPE_BENCH_BUILD:-$repo/build-bench}
frames=${1:-256}

bash "$repo/scripts/ensure-deps.sh" run
. "$repo/scripts/lib/wine.sh"
bash "$repo/scripts/build.sh" "$build" -DZENTROPE_TESTS=OFF

session=$(mktemp -d)
monitors=$(mktemp -d)
trap 'zentrope_stop_session "$session"; zentrope_stop_session "$monitors"; rm -rf "$session" "$monitors"' EXIT
zentrope_start_session "$session" private 1920x1080x24

cd "$build/bin"
# One core, the first this shell may use, so the scheduler cannot move the
# computation between cores mid-frame.
cpu=$(taskset -pc $$ | sed 's/.*: *//; s/[,-].*//')
taskset -c "$cpu" wine cloud_bench.exe </dev/null
echo
# Wine's own desktop can be switched to 1024x768 and back, as a real
# display can; this screen alone could not.
wine explorer /desktop=bench,1920x1080 frame_rate_bench.exe "$frames" </dev/null
echo
# Two monitors of 1024x768 side by side, through the tests' stand-in
# Xinerama, in a session of their own.
(ZENTROPE_MONITORS=1024x768+0+0,1024x768+1024+0 zentrope_start_session "$monitors" private 2048x768x24 &&
   wine frame_rate_bench.exe monitors "$frames" </dev/null)
echo
wine wav_walk_bench.exe </dev/null
