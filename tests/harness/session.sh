#!/usr/bin/env bash
# Test sessions: a virtual display, a private copy of the cached Wine prefix
# and a warm wine server.
#   session.sh start DIR | stop DIR   the shared session of the tests that
#                                     show nothing on the screen
#   session.sh run COMMAND...         COMMAND in a session of its own, made in
#                                     $ZENTROPE_SESSIONS and ended with it;
#                                     $ZENTROPE_SCREEN sets the screen
#   session.sh sweep ROOT             ends every session left in ROOT (by a
#                                     test that was killed) and removes it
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
  run)
    shift
    root=${ZENTROPE_SESSIONS:?ZENTROPE_SESSIONS names the folder of the test sessions}
    mkdir -p "$root"
    dir=$(mktemp -d "$root/session-XXXXXX")
    # A test that fails or is stopped still ends its session; one killed
    # outright is left to the sweep.
    trap 'zentrope_stop_session "$dir"; rm -rf "$dir"' EXIT
    trap 'exit 143' TERM
    trap 'exit 130' INT
    zentrope_start_session "$dir" private "${ZENTROPE_SCREEN:-1024x768x24}"
    export ZENTROPE_SESSION=$dir
    status=0
    "$@" || status=$?
    exit "$status"
    ;;
  sweep)
    for dir in "$2"/*/; do
      [ -d "$dir" ] || continue
      zentrope_stop_session "${dir%/}"
      rm -rf "$dir"
    done
    ;;
  *)
    echo "usage: session.sh start|stop DIR, run COMMAND..., sweep ROOT" >&2
    exit 2
    ;;
esac
