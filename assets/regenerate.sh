#!/usr/bin/env bash
# Runs the picture generator under Wine, writing into a folder.
#   regenerate.sh make_pictures.exe FOLDER
set -euo pipefail
generator=$1
folder=$2
repo=$(cd "$(dirname "$0")/.." && pwd)
. "$repo/scripts/lib/wine.sh"

work=$(mktemp -d)
cleanup() {
  WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
zentrope_copy_prefix "$work/prefix"
export WINEPREFIX=$work/prefix HOME=$work WINEDLLOVERRIDES="mscoree,mshtml=" WINEDEBUG=-all
unset DISPLAY
zentrope_start_wineserver
mkdir -p "$folder"
cd "$folder"
wine "$generator" </dev/null
