#!/usr/bin/env bash
# Runs a Windows test program under Wine: in a session of its own when
# ZENTROPE_OWN_SESSION is set (a test that shows windows), otherwise in the
# shared session named by ZENTROPE_SESSION (see session.sh).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ -n "${ZENTROPE_OWN_SESSION:-}" ]; then
  exec "$here/session.sh" run wine "$@"
fi
session=${ZENTROPE_SESSION:?ZENTROPE_SESSION names the test session folder}
if [ ! -f "$session/env" ]; then
  echo "no test session in $session: run the tests through ctest" >&2
  exit 1
fi
# shellcheck disable=SC1091
. "$session/env"
exec wine "$@"
