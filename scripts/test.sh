#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${ZENTROPE_BUILD:-$repo/build}

bash "$repo/scripts/ensure-deps.sh" test
. "$repo/scripts/lib/wine.sh"
zentrope_ensure_prefix
bash "$repo/scripts/build.sh" "$build"

# ctest's own fixtures stop the sessions; this also covers an interrupted run.
trap '"$repo/tests/harness/session.sh" stop "$build/test-session"
      "$repo/tests/harness/session.sh" sweep "$build/test-sessions"' EXIT
# Two tests a core: most of a test's time goes on waiting (for its session,
# a window, the music), and two a core keep the cores busy without starving
# the tests that time what the programs do.
ctest --test-dir "$build" -j"$((2 * $(nproc)))" --output-on-failure "$@"
