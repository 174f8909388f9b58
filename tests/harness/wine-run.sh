#!/usr/bin/env bash
# Runs a Windows test program under Wine: in a session of the pool when
# ZENTROPE_OWN_SESSION is set (a test that shows windows; wine_run.py),
# otherwise in the shared session named by ZENTROPE_SESSION (see session.sh).
# A GoogleTest program writes its XML report; a run that Wine killed as it
# exited (SIGKILL) passes only when that report says every selected test ran
# and passed (wine_run.py).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The system's interpreter: a shim in front of another costs a quarter of a
# second, at hundreds of test starts.
python=/usr/bin/python3
[ -x "$python" ] || python=python3

# A case whose program this ctest run has already run as a batch
# (gtest_batch.py): its result and its part of the batch's output, reported
# once. Otherwise, and when the batch is not trusted, the case runs alone.
batch_case() {
  local dir=$ZENTROPE_BATCH name outcome
  [ $# -eq 2 ] && [[ $2 == --gtest_filter=* ]] || return 0
  name=${2#--gtest_filter=}
  if [ "$(head -n 1 "$dir/untrusted" 2>/dev/null)" = "$PPID" ]; then
    echo "note: this case runs alone, as the batch of its program is not trusted:" \
      "$(tail -n +2 "$dir/untrusted")"
    return 0
  fi
  [ "$(head -n 1 "$dir/trusted" 2>/dev/null)" = "$PPID" ] || return 0
  mkdir -p "$dir/reported"
  (set -o noclobber && : >"$dir/reported/${name//\//_}") 2>/dev/null || return 0
  outcome=$(awk -v c="$name" '$2 == c { print $1; exit }' "$dir/results")
  [ -n "$outcome" ] || return 0
  # From its start to its end as GoogleTest prints them ("[       OK ] NAME (3 ms)").
  awk -v c="$name" '{ sub(/\r$/, "") }
    $0 == "[ RUN      ] " c { on = 1 }
    on { print }
    on && index($0, "] " c " (") == 12 { exit }' "$dir/log"
  echo "note: $outcome in the batch run of its program (ctest -FA '^batch\.' runs it alone)"
  [ "$outcome" = failed ] && exit 1
  exit 0
}
if [ -n "${ZENTROPE_BATCH:-}" ]; then
  batch_case "$@"
fi

if [ -n "${ZENTROPE_OWN_SESSION:-}" ]; then
  exec "$python" "$here/wine_run.py" "$@"
fi
session=${ZENTROPE_SESSION:?ZENTROPE_SESSION names the test session folder}
if [ ! -f "$session/env" ]; then
  echo "no test session in $session: run the tests through ctest" >&2
  exit 1
fi
# shellcheck disable=SC1091
. "$session/env"
# In the shared session's folder, which lives as long as the tests that use
# it (the folder of the other sessions is swept when their tests are done).
report=$(mktemp -d "$session/wine-run-XXXXXX")
trap 'rm -rf "$report"' EXIT
export GTEST_OUTPUT="xml:Z:${report//\//\\}\\report.xml"
status=0
wine "$@" || status=$?
if [ "$status" -eq 137 ]; then
  status=0
  "$python" "$here/wine_run.py" --judge "$report/report.xml" "$@" || status=$?
fi
exit "$status"
