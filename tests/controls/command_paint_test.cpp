#include "command_paint.h"

#include <gtest/gtest.h>

#include <set>

#include "dib.h"

namespace controls {
namespace {

// A state picture whose every pixel tells where it came from.
COLORREF SourceColour(int x, int y) { return RGB(x * 4, y * 10, 128); }
int SourceColumn(COLORREF c) { return GetRValue(c) / 4; }
int SourceRow(COLORREF c) { return GetGValue(c) / 10; }

struct GradientCase {
  bool inverted;
  COLORREF top, bottom;
};

TEST(CommandPaint, GradientRunsFromTopColourToBottomColour) {
  const GradientCase cases[] = {{false, kGradientLight, kGradientShade},
                                {true, kGradientShade, kGradientLight}};
  for (const GradientCase& c : cases) {
    Dib surface(77, 25);
    surface.Fill(RGB(1, 2, 3));
    ASSERT_TRUE(PaintGradient(surface.dc(), 77, 25, c.inverted));
    SCOPED_TRACE(c.inverted ? "inverted" : "plain");
    EXPECT_EQ(surface.At(0, 0), c.top);
    EXPECT_EQ(surface.At(75, 0), c.top);
    // Every row is one colour, moving steadily towards the bottom colour,
    // which the last filled row falls one step short of.
    for (int y = 1; y < 24; ++y) {
      EXPECT_EQ(surface.At(0, y), surface.At(75, y)) << y;
      const int step = GetRValue(surface.At(0, y)) - GetRValue(surface.At(0, y - 1));
      EXPECT_EQ(step > 0, c.inverted) << y;
      EXPECT_NE(step, 0) << y;
    }
    const COLORREF last = surface.At(0, 23);
    EXPECT_NEAR(GetRValue(last), GetRValue(c.bottom), 3);
    EXPECT_NEAR(GetGValue(last), GetGValue(c.bottom), 3);
    EXPECT_NEAR(GetBValue(last), GetBValue(c.bottom), 3);
  }
}

struct BandCase {
  int width_twips;
  int band_pixels;
};

TEST(CommandPaint, FramePiecesFitTheDialogsButtonWidths) {
  Dib picture(kStatePictureWidth, kStatePictureHeight);
  for (int y = 0; y < kStatePictureHeight; ++y)
    for (int x = 0; x < kStatePictureWidth; ++x) picture.Set(x, y, SourceColour(x, y));

  const COLORREF middle = RGB(7, 7, 7);
  for (const BandCase& c : {BandCase{435, 21}, BandCase{1155, 69}}) {
    SCOPED_TRACE(c.width_twips);
    const int w = c.width_twips / kTwipsPerPixel;
    ASSERT_EQ(w, c.band_pixels + 8);
    Dib surface(w, 25);
    surface.Fill(middle);
    CopyFramePieces(surface.dc(), c.width_twips, 375, picture.dc());

    // Corners are copied pixel for pixel.
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(surface.At(x, y), SourceColour(x, y));
        EXPECT_EQ(surface.At(w - 4 + x, y), SourceColour(60 + x, y));
        EXPECT_EQ(surface.At(x, 21 + y), SourceColour(x, 21 + y));
        EXPECT_EQ(surface.At(w - 4 + x, 21 + y), SourceColour(60 + x, 21 + y));
      }
    // Top and bottom bands: the picture's middle 56 columns, squeezed or
    // stretched to band_pixels, in order, from the first to the last.
    std::set<int> columns;
    int previous = 0;
    for (int x = 4; x < 4 + c.band_pixels; ++x) {
      for (int y : {0, 3, 21, 24}) {
        EXPECT_EQ(SourceRow(surface.At(x, y)), y) << x;
        EXPECT_EQ(SourceColumn(surface.At(x, y)), SourceColumn(surface.At(x, 0))) << x;
      }
      const int column = SourceColumn(surface.At(x, 0));
      EXPECT_GE(column, previous) << x;
      previous = column;
      columns.insert(column);
    }
    EXPECT_GE(*columns.begin(), 4);
    EXPECT_LE(*columns.rbegin(), 59);
    EXPECT_GE(*columns.rbegin() - *columns.begin(), 50);
    EXPECT_EQ(columns.size(), static_cast<size_t>(std::min(56, c.band_pixels)));
    // Side bands: 17 rows at full height, unscaled.
    for (int y = 4; y < 21; ++y)
      for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(surface.At(x, y), SourceColour(x, y));
        EXPECT_EQ(surface.At(w - 4 + x, y), SourceColour(60 + x, y));
      }
    // The middle is left alone.
    for (int y = 4; y < 21; ++y)
      for (int x = 4; x < w - 4; ++x) ASSERT_EQ(surface.At(x, y), middle) << x << "," << y;
  }
}

TEST(CommandPaint, TooSmallButtonGetsCornersButNoMirroredBands) {
  Dib picture(kStatePictureWidth, kStatePictureHeight);
  for (int y = 0; y < kStatePictureHeight; ++y)
    for (int x = 0; x < kStatePictureWidth; ++x) picture.Set(x, y, SourceColour(x, y));
  Dib surface(6, 6);
  surface.Fill(0);
  CopyFramePieces(surface.dc(), 90, 90, picture.dc());
  EXPECT_EQ(surface.At(0, 0), SourceColour(0, 0));
  // The right corners start at pixel 2 and overlap the left ones.
  EXPECT_EQ(surface.At(5, 0), SourceColour(63, 0));
  EXPECT_EQ(surface.At(5, 5), SourceColour(63, 24));
  EXPECT_EQ(surface.At(3, 5), SourceColour(3, 24));  // bottom-left, drawn last
  EXPECT_EQ(surface.At(0, 3), SourceColour(0, 22));
}

}  // namespace
}  // namespace controls
