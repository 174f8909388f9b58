/*
 * Blends colours and shrinks pictures in floating point, then rounds and clamps each channel back
 * to a byte.
 */
#include "raster.h"

#include <cmath>

namespace {

uint8_t Channel(double v) {
  if (v <= 0.0) return 0;
  if (v >= 255.0) return 255;
  return static_cast<uint8_t>(std::lround(v));
}

}  // namespace

Rgb Mix(Rgb a, Rgb b, double t) {
  return Rgb{Channel(a.r + (b.r - a.r) * t), Channel(a.g + (b.g - a.g) * t),
             Channel(a.b + (b.b - a.b) * t)};
}

RgbImage BoxDownscale(const RgbImage& image, int factor) {
  // Columns and rows left over when the size is no multiple of the factor are dropped.
  RgbImage out(image.width / factor, image.height / factor);
  const double area = static_cast<double>(factor) * factor;
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      int r = 0, g = 0, b = 0;
      for (int dy = 0; dy < factor; ++dy)
        for (int dx = 0; dx < factor; ++dx) {
          const Rgb& p = image.at(x * factor + dx, y * factor + dy);
          r += p.r;
          g += p.g;
          b += p.b;
        }
      // With factor 7, one white pixel among 48 black ones gives 255 / 49, rounded to 5.
      out.at(x, y) = Rgb{Channel(r / area), Channel(g / area), Channel(b / area)};
    }
  return out;
}
