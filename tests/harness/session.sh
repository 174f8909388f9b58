#!/usr/bin/env bash
# Test sessions: a virtual display, a private copy of the cached Wine prefix
# and a warm wine server.
#   session.sh start DIR | stop DIR   the shared session of the tests that
#                                     show nothing on the screen
#   session.sh sweep ROOT             ends every session in ROOT: the pool's
#                                     (tests/harness/pool.py) and any left by
#                                     a test that was killed; removes them
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/lib/wine.sh"

case ${1:-} in
  start)
    zentrope_start_session "$2" private
    echo "test session on display $DISPLAY"
    ;;
  stop)
    zentrope_stop_session "$2"
    ;;
  sweep)
    for dir in "$2"/*/ "$2"/pool/*/*/; do
      [ -d "$dir" ] || continue
      # Side by side: each waits for its wine server to go.
      zentrope_stop_session "${dir%/}" &
    done
    wait
    rm -rf "${2:?}"/*
    ;;
  *)
    echo "usage: session.sh start|stop DIR, sweep ROOT" >&2
    exit 2
    ;;
esac
