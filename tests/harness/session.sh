#!/usr/bin/env bash
# The test session every test runs in: a virtual 1024x768 display, a private
# copy of the cached Wine prefix and a warm wine server.
#   session.sh start DIR | stop DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/lib/wine.sh"

action=$1
dir=$2

stop_session() {
  if [ -f "$dir/env" ]; then
    # shellcheck disable=SC1091
    . "$dir/env"
    WINEPREFIX=$WINEPREFIX wineserver -k 2>/dev/null || true
  fi
  if [ -f "$dir/xvfb.pid" ]; then
    kill "$(cat "$dir/xvfb.pid")" 2>/dev/null || true
  fi
  rm -f "$dir/env" "$dir/xvfb.pid"
}

case $action in
  start)
    stop_session
    mkdir -p "$dir/home"
    zentrope_copy_prefix "$dir/prefix"
    read -r pid num < <(zentrope_start_xvfb 1024x768x24)
    echo "$pid" >"$dir/xvfb.pid"
    cat >"$dir/env" <<ENV
export DISPLAY=:$num
export WINEPREFIX=$dir/prefix
export HOME=$dir/home
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=-all
ENV
    # shellcheck disable=SC1091
    . "$dir/env"
    zentrope_start_wineserver
    echo "test session on display :$num"
    ;;
  stop)
    stop_session
    ;;
  *)
    echo "usage: session.sh start|stop DIR" >&2
    exit 2
    ;;
esac
