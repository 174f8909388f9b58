/*
 * Paints a button picture by sampling nested shapes. The state first selects a set of colours and
 * an inset; then each pixel takes sixteen sample points, and each point is tested against smaller
 * and smaller rectangles until one no longer holds it, which tells its layer. The average of the
 * sixteen colours becomes the pixel, so the layers blend where a rounded corner crosses it.
 */
#include "button_pictures.h"

#include <cmath>

namespace {

using controls::kStatePictureHeight;
using controls::kStatePictureWidth;
using controls::StatePicture;

constexpr Rgb kRingTop = Hex(0xE0DCC9);
constexpr Rgb kRingBottom = Hex(0xF8F7F0);
constexpr Rgb kBorder = Hex(0x003C74);
constexpr Rgb kFace = Hex(0xF3F3EE);
constexpr Rgb kPressedOutside = Hex(0xECE9D8);

struct ButtonLook {
  int inset = 0;  // the Pressed frame sits one pixel further in
  // Shows only when inset is above 0; with inset 0 every sample lies within the outermost
  // rectangle.
  Rgb outside = kPressedOutside;
  bool gradient_ring = true;  // light beige from top to bottom, else flat
  Rgb flat_ring = kPressedOutside;
  Rgb border = kBorder;
  Rgb rim_top[2] = {kFace, kFace};
  Rgb rim_side = kFace;
  Rgb rim_bottom[2] = {kFace, kFace};
  Rgb face = kFace;
};

ButtonLook LookOf(StatePicture which) {
  ButtonLook look;
  switch (which) {
    case StatePicture::Normal:
      look.rim_bottom[0] = Hex(0xE2DFD6);
      look.rim_bottom[1] = Hex(0xD6D0C5);
      break;
    case StatePicture::HighLight:
    case StatePicture::HighLightSelect:
      look.rim_top[0] = Hex(0xFFF0CF);
      look.rim_top[1] = Hex(0xFDD889);
      look.rim_side = Hex(0xFCCA69);
      look.rim_bottom[0] = Hex(0xF8B330);
      look.rim_bottom[1] = Hex(0xE59700);
      break;
    case StatePicture::Selected:
      look.rim_top[0] = look.rim_top[1] = Hex(0xCEE7FF);
      look.rim_side = Hex(0xA9C5EF);
      look.rim_bottom[0] = look.rim_bottom[1] = Hex(0x6982EE);
      break;
    case StatePicture::Pressed: {
      const Rgb face = Hex(0xE2E1D9), shadow = Hex(0xD1CCC1);
      look.inset = 1;
      look.rim_top[0] = shadow;
      // Halfway comes to 0xDAD7CD: red runs from 209 to 226, and 217.5 rounds up to 218.
      look.rim_top[1] = Mix(shadow, face, 0.5);
      look.rim_side = look.rim_bottom[0] = look.rim_bottom[1] = look.face = face;
      break;
    }
    case StatePicture::Disable:
      look.gradient_ring = false;
      look.border = Hex(0xC9C7BA);
      look.face = Hex(0xF5F4EA);
      look.rim_top[0] = look.rim_top[1] = look.rim_side = look.face;
      look.rim_bottom[0] = look.rim_bottom[1] = look.face;
      break;
  }
  return look;
}

// Whether a point lies in the rectangle inset from the picture's edges, with
// its corners rounded to the radius.
bool InRoundedRect(double px, double py, double inset, double radius) {
  const double left = inset, top = inset;
  const double right = kStatePictureWidth - inset, bottom = kStatePictureHeight - inset;
  if (px < left || px > right || py < top || py > bottom) return false;
  // Moves the point to the nearest spot of the rectangle shrunk by the radius. Beside a straight
  // edge that spot is at most the radius away, so only corners are cut; radius 0 leaves the point
  // in place at distance 0.
  const double cx = px < left + radius ? left + radius : px > right - radius ? right - radius : px;
  const double cy = py < top + radius ? top + radius : py > bottom - radius ? bottom - radius : py;
  return std::hypot(px - cx, py - cy) <= radius;
}

// Valid only for rows inset + 2 to 22 - inset, which the border test in LayerColour ensures; a
// smaller row would index before rim_top. With inset 0, rows 2 and 3 use rim_top, rows 21 and 22
// rim_bottom.
Rgb RimColour(const ButtonLook& look, int row) {
  const int first = look.inset + 2;
  const int last = kStatePictureHeight - 1 - look.inset - 2;
  if (row - first < 2) return look.rim_top[row - first];
  if (last - row < 2) return look.rim_bottom[1 - (last - row)];
  return look.rim_side;
}

// The colour of the layer a point falls in, from the outside in.
Rgb LayerColour(const ButtonLook& look, double px, double py, int row) {
  const double in = look.inset;
  // Each test relies on the earlier ones having passed, so they must run from the largest
  // rectangle to the smallest.
  if (!InRoundedRect(px, py, in, 0.0)) return look.outside;
  if (!InRoundedRect(px, py, in + 1, 3.0)) {
    if (!look.gradient_ring) return look.flat_ring;
    return Mix(kRingTop, kRingBottom, static_cast<double>(row) / (kStatePictureHeight - 1));
  }
  if (!InRoundedRect(px, py, in + 2, 2.0)) return look.border;
  if (!InRoundedRect(px, py, in + 4, 0.0)) return RimColour(look, row);
  return look.face;
}

}  // namespace

RgbImage MakeButtonPicture(StatePicture which) {
  const ButtonLook look = LookOf(which);
  constexpr int kSamples = 4;  // per side: blended pixels round the corners
  RgbImage image(kStatePictureWidth, kStatePictureHeight);
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      double r = 0, g = 0, b = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          // Samples lie at 0.125, 0.375, 0.625 and 0.875 of a pixel, off the whole-number edges,
          // so straight edges stay sharp.
          const Rgb c = LayerColour(look, x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples, y);
          r += c.r;
          g += c.g;
          b += c.b;
        }
      const double n = kSamples * kSamples;
      image.at(x, y) = Rgb{static_cast<uint8_t>(std::lround(r / n)), static_cast<uint8_t>(std::lround(g / n)),
                           static_cast<uint8_t>(std::lround(b / n))};
    }
  return image;
}
