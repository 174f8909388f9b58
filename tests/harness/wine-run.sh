#!/usr/bin/env bash
# Runs a Windows test program under Wine in a test session (see wine_run.py).
exec python3 "$(dirname "$0")/wine_run.py" "$@"
