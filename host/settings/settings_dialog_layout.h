// Where everything of the settings dialog stands, in twips (15 to a pixel at
// 96 dots per inch): the left and top edge in the parent's client area, then
// the width and the height. A label sized to its text starts at its design
// size here. The dialog and its tests place and aim from this one table; the
// end-to-end tests read this file too (tests/e2e/dialog_layout.py), so each
// place stays on one line: `constexpr Place kName = {l, t, w, h};`, or an
// array of such places.
#pragma once

namespace host {

struct Place {
  int left, top, width, height;
};

namespace layout {

constexpr int kClientWidth = 7440;
constexpr int kClientHeight = 5340;

// On the form.
constexpr Place kMusicFrame = {180, 240, 7035, 2475};
constexpr Place kDisplayFrame = {180, 2835, 7035, 1575};
constexpr Place kMakerLine = {180, 4575, 2475, 195};
constexpr Place kAddress = {180, 4815, 3105, 195};
constexpr Place kSetButton = {4860, 4635, 1155, 375};
constexpr Place kCancelButton = {6060, 4635, 1155, 375};
constexpr Place kUnselectedPicture = {8040, 300, 180, 180};  // outside the client area
constexpr Place kSelectedPicture = {8040, 600, 180, 180};

// In each frame: its heading and the box drawn round it.
constexpr Place kHeadingBox = {300, 300, 1695, 315};
constexpr Place kHeading = {300, 360, 1665, 195};

// In the music frame; the options by the kind they stand for (audio CD on
// top, then none, then the file).
constexpr Place kOptionPicture[3] = {{420, 1140, 195, 195}, {420, 840, 195, 195}, {420, 1440, 195, 195}};
constexpr Place kOptionLabel[3] = {{660, 1140, 330, 195}, {660, 840, 645, 195}, {660, 1440, 900, 195}};
constexpr Place kRepeatBox = {1680, 780, 615, 300};
constexpr Place kRepeatLabel = {2340, 840, 990, 195};
constexpr Place kFileButton = {600, 1740, 435, 375};
constexpr Place kFileLabel = {1080, 1740, 5595, 495};

// In the display frame, in the switches' order (display_switches.h): two
// columns of two rows, the second column from about the middle of the frame.
constexpr Place kSwitchPicture[4] = {{420, 840, 195, 195}, {420, 1140, 195, 195}, {3600, 840, 195, 195},
                                     {3600, 1140, 195, 195}};
constexpr Place kSwitchLabel[4] = {{660, 840, 645, 195}, {660, 1140, 645, 195}, {3840, 840, 645, 195},
                                   {3840, 1140, 645, 195}};

}  // namespace layout
}  // namespace host
