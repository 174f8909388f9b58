#include "quantize.h"

#include <gtest/gtest.h>

#include <set>

namespace {

int Distance(Rgb a, Rgb b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

TEST(Quantize, KeepsAPictureOfFewColoursExactly) {
  RgbImage image(8, 8);
  for (int i = 0; i < 64; ++i) image.pixels[i] = Rgb{static_cast<uint8_t>(i * 4), 10, static_cast<uint8_t>(255 - i)};
  const IndexedImage indexed = Quantize(image);
  ASSERT_EQ(indexed.indices.size(), 64u);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(indexed.palette[indexed.indices[i]], image.pixels[i]) << i;
}

// More colours than a palette holds: 256 entries at most, every pixel close
// to what it was.
TEST(Quantize, FitsManyColoursIntoTheirPalette) {
  RgbImage image(64, 64);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      image.at(x, y) = Rgb{static_cast<uint8_t>(x * 4), static_cast<uint8_t>(y * 4), static_cast<uint8_t>((x ^ y) * 4)};
  const IndexedImage indexed = Quantize(image);
  ASSERT_LE(indexed.palette.size(), 256u);
  EXPECT_GT(std::set<uint8_t>(indexed.indices.begin(), indexed.indices.end()).size(), 200u);
  for (int i = 0; i < 64 * 64; ++i)
    EXPECT_LT(Distance(indexed.palette[indexed.indices[i]], image.pixels[i]), 96) << i;
}

}  // namespace
