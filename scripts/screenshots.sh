#!/usr/bin/env bash
# Makes the README's pictures in assets/screenshots from the real programs
# and the real installer, on a virtual display of their own. Commit them
# after a change that shows. With "installer", only the installer's pages.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=${ZENTROPE_BUILD:-$repo/build}

bash "$repo/scripts/ensure-deps.sh" test
. "$repo/scripts/lib/wine.sh"
zentrope_ensure_prefix
bash "$repo/scripts/build.sh" "$build"
cmake --build "$build" --target release >/dev/null
python3 "$repo/assets/screenshots/make_screenshots.py" "$build" "$repo/assets/screenshots" "$@"
