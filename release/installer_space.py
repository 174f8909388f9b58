"""The figure the installer's components page shows as "Space required":
NSIS adds each file it installs rounded up to whole KB."""

import os

# The files the installer installs, from the release's stage folder.
INSTALLED = ("3D_Zentrope.scr", "3D_Zentrope.dll")


def space_required_kb(stage):
    return sum((os.path.getsize(os.path.join(stage, name)) + 1023) // 1024 for name in INSTALLED)


def space_text(kb):
    """That figure as the page writes it, in the largest unit below 1024 of
    it, rounded to a tenth (measured: 993 -> "993.0 KB", 1075 -> "1.0 MB",
    1078 and 1100 -> "1.1 MB", 2047 -> "2.0 MB")."""
    shift, unit = (0, "KB") if kb < 1024 else (10, "MB") if kb < 1024 * 1024 else (20, "GB")
    tenths = (kb * 10 + ((1 << shift) >> 1)) >> shift
    return f"{tenths // 10}.{tenths % 10} {unit}"
