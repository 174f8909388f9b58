#!/usr/bin/env bash
# Accepts the settings dialog's picture as it is drawn now, after a change
# of its looks: rewrites tests/settings/fixtures/settings_dialog_ja.bmp from
# the dialog test (the design's music group, music_group_ja.bmp, is never
# rewritten). Look at the picture, then commit it.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
ZENTROPE_WRITE_FIXTURES=1 exec bash "$repo/scripts/test.sh" \
  -R '^cp932\.SettingsDialog\.OnAJapaneseSystemTheDialogIsDrawnAsDesigned$'
