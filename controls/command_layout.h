// Where the skinned button's pieces go: the eight frame pieces copied from a
// 64 x 25 state picture. Pure geometry in pixels.
#pragma once

#include <array>

namespace controls {

constexpr int kTwipsPerPixel = 15;
constexpr int kStatePictureWidth = 64;   // pixels
constexpr int kStatePictureHeight = 25;  // pixels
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

// The corners, then the bands between them, for a button of the given size in
// twips. The bands are stretched (or shrunk) to the button's size less the
// corners; a band with no room gets a size of 0 or less and is to be skipped.
std::array<FramePiece, 8> FramePieces(int width_twips, int height_twips);

// Twips to whole pixels, to the nearest.
int TwipsToPixels(double twips);

}  // namespace controls
