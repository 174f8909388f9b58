// A plain RGB picture, top row first, and the few drawing helpers the
// generated pictures share.
#pragma once

#include <cstdint>
#include <vector>

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(const Rgb& o) const { return !(*this == o); }
};

// 0xRRGGBB, as colours are written in the design.
constexpr Rgb Hex(uint32_t rgb) {
  return Rgb{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
             static_cast<uint8_t>(rgb)};
}

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;

  RgbImage() = default;
  RgbImage(int w, int h, Rgb fill = Rgb{}) : width(w), height(h), pixels(w * h, fill) {}
  Rgb& at(int x, int y) { return pixels[y * width + x]; }
  const Rgb& at(int x, int y) const { return pixels[y * width + x]; }
};

// Linear blend from a (t = 0) to b (t = 1), rounded per channel.
Rgb Mix(Rgb a, Rgb b, double t);

// Each factor x factor block becomes its average.
RgbImage BoxDownscale(const RgbImage& image, int factor);
