#!/usr/bin/env bash
# The test session every test runs in: a virtual 1024x768 display, a private
# copy of the cached Wine prefix and a warm wine server.
#   session.sh start DIR | stop DIR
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
  *)
    echo "usage: session.sh start|stop DIR" >&2
    exit 2
    ;;
esac
