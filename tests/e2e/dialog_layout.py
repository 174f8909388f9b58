"""Where the settings dialog's controls stand, in pixels at 96 dots per inch,
read from the one description the dialog itself is placed from
(host/settings/settings_dialog_layout.h), so that a change of layout moves
the end-to-end tests' clicks with it."""

import os
import re

HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "host", "settings",
                      "settings_dialog_layout.h")
TWIPS_PER_PIXEL = 15
FRAME_EDGE = 2  # a frame's border, in pixels


def _read():
    with open(HEADER, encoding="utf-8") as f:
        text = f.read()
    numbers = {name: int(value) for name, value in re.findall(r"^constexpr int (k\w+) = (\d+);", text, re.M)}
    places = {}
    for name, array, body in re.findall(r"^constexpr Place (k\w+)(\[\d+\])? = (\{.*?\});", text, re.S | re.M):
        boxes = [tuple(round(int(v) / TWIPS_PER_PIXEL) for v in box)
                 for box in re.findall(r"\{(\d+), (\d+), (\d+), (\d+)\}", body)]
        if not boxes:
            raise ValueError(f"{HEADER}: the place {name} is not in the form this reader knows")
        places[name] = boxes if array else boxes[0]
    return numbers, places


_NUMBERS, PLACES = _read()

CLIENT_SIZE = (round(_NUMBERS["kClientWidth"] / TWIPS_PER_PIXEL), round(_NUMBERS["kClientHeight"] / TWIPS_PER_PIXEL))


def place(name, index=None):
    """(x, y, width, height) of a control in its parent's client area; for the
    options by kind, for the display switches by their order."""
    try:
        found = PLACES[name]
        return found[index] if index is not None else found
    except (KeyError, IndexError, TypeError):
        raise KeyError(f"{name}[{index}] is not in {HEADER}") from None


def frame_inner(name):
    """The top left of a frame's inner area, inside its edge, in the dialog's
    client area."""
    x, y, _, _ = place(name)
    return (x + FRAME_EDGE, y + FRAME_EDGE)


def frame_inner_size(name):
    _, _, w, h = place(name)
    return (w - 2 * FRAME_EDGE, h - 2 * FRAME_EDGE)
