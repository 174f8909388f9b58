#include "command_layout.h"

#include <cmath>

namespace controls {

int TwipsToPixels(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

namespace {

constexpr int kCorner = 60;  // 4 pixels
constexpr int kPictureWidth = kStatePictureWidth * kTwipsPerPixel;    // 960
constexpr int kPictureHeight = kStatePictureHeight * kTwipsPerPixel;  // 375

PixelRect Rect(int left, int top, int width, int height) {
  return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

}  // namespace

std::array<FramePiece, 8> FramePieces(int w, int h) {
  const int c = kCorner;
  const int mid_w = kPictureWidth - 2 * c;   // 840
  const int mid_h = kPictureHeight - 2 * c;  // 255
  const int right = kPictureWidth - c;       // 900
  const int bottom = kPictureHeight - c;     // 315
  // The 1-twip offsets fall on pixel 0.
  return {{
      {Rect(1, 1, c, c), Rect(0, 0, c, c)},                          // top-left
      {Rect(c, 1, w - 2 * c, c), Rect(c, 1, mid_w, c)},              // top
      {Rect(w - c, 1, c, c), Rect(right, 1, c, c)},                  // top-right
      {Rect(w - c, c, c, h - 2 * c), Rect(right, c, c, mid_h)},      // right
      {Rect(w - c, h - c, c, c), Rect(right, bottom, c, c)},         // bottom-right
      {Rect(c, h - c, w - 2 * c, c), Rect(c, bottom, mid_w, c)},     // bottom
      {Rect(1, h - c, c, c), Rect(0, bottom, c, c)},                 // bottom-left
      {Rect(1, c, c, h - 2 * c), Rect(1, c, c, mid_h)},              // left
  }};
}

}  // namespace controls
