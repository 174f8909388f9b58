"""The figure the installer's components page shows as "Space required":
NSIS adds each file it installs rounded up to whole KB."""

import os

# The files the installer installs, from the release's stage folder.
INSTALLED = ("3D_Zentrope.scr", "3D_Zentrope.dll")


def space_required_kb(stage):
    return sum((os.path.getsize(os.path.join(stage, name)) + 1023) // 1024 for name in INSTALLED)
