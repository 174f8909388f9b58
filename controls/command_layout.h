// Where the skinned button's pieces go: the eight frame pieces copied from a
// 64 x 25 state picture. Pure geometry, in the screen's twips per pixel.
#pragma once

#include <array>

#include "state_picture.h"

namespace controls {

constexpr int kCaptionHeightTwips = 195;

struct PixelRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const PixelRect& o) const {
    return Left == o.Left && Top == o.Top && Width == o.Width && Height == o.Height;
  }
};

struct FramePiece {
  PixelRect Destination;
  PixelRect Source;
};

// Twips per screen pixel in each direction (15 at 96 dots per inch).
struct TwipsPerPixel {
  double X, Y;
};

// The corners, then the bands between them, for a button of the given size in
// twips. The bands are stretched (or shrunk) to the button's size less the
// corners; a band with no room gets a size of 0 or less and is to be skipped.
std::array<FramePiece, 8> FramePieces(int width_twips, int height_twips, TwipsPerPixel scale);

}  // namespace controls
