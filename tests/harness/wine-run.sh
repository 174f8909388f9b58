#!/usr/bin/env bash
# Runs a Windows test program in the current test session (see session.sh).
set -euo pipefail
session=${ZENTROPE_SESSION:?ZENTROPE_SESSION names the test session folder}
if [ ! -f "$session/env" ]; then
  echo "no test session in $session: run the tests through ctest" >&2
  exit 1
fi
# shellcheck disable=SC1091
. "$session/env"
exec wine "$@"
