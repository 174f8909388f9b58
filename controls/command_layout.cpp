#include "command_layout.h"

#include <cmath>

namespace controls {

namespace {

constexpr int kCorner = 4;  // pixels of frame on each side

// One direction of the layout: lengths in twips as the button is measured,
// turned into whole pixels at the screen's twips per pixel.
struct Axis {
  double twips_per_pixel;
  int Pixels(double twips) const { return static_cast<int>(std::lround(twips / twips_per_pixel)); }
  double Corner() const { return kCorner * twips_per_pixel; }
};

}  // namespace

std::array<FramePiece, 8> FramePieces(int w, int h, TwipsPerPixel scale) {
  const Axis x{scale.X}, y{scale.Y};
  const double cx = x.Corner(), cy = y.Corner();
  const double picture_w = kStatePictureWidth * scale.X, picture_h = kStatePictureHeight * scale.Y;
  const double mid_w = picture_w - 2 * cx, mid_h = picture_h - 2 * cy;
  const double right = picture_w - cx, bottom = picture_h - cy;
  // The 1-twip offsets fall on pixel 0.
  auto rect = [&](double left, double top, double width, double height) {
    return PixelRect{x.Pixels(left), y.Pixels(top), x.Pixels(width), y.Pixels(height)};
  };
  return {{
      {rect(1, 1, cx, cy), rect(0, 0, cx, cy)},                            // top-left
      {rect(cx, 1, w - 2 * cx, cy), rect(cx, 1, mid_w, cy)},               // top
      {rect(w - cx, 1, cx, cy), rect(right, 1, cx, cy)},                   // top-right
      {rect(w - cx, cy, cx, h - 2 * cy), rect(right, cy, cx, mid_h)},      // right
      {rect(w - cx, h - cy, cx, cy), rect(right, bottom, cx, cy)},         // bottom-right
      {rect(cx, h - cy, w - 2 * cx, cy), rect(cx, bottom, mid_w, cy)},     // bottom
      {rect(1, h - cy, cx, cy), rect(0, bottom, cx, cy)},                  // bottom-left
      {rect(1, cy, cx, h - 2 * cy), rect(1, cy, cx, mid_h)},               // left
  }};
}

}  // namespace controls
