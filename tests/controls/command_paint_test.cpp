#include "command_paint.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The dialog's button sizes at 96 dots per inch (15 twips to the pixel) and
// at 120 (12 twips): the frame follows the button's size in pixels.
struct SizeCase {
  int width_twips, height_twips;
  double twips_per_pixel;
  int width_px, height_px;
};
const SizeCase kSizes[] = {
    {435, 375, 15, 29, 25},    // bands shrunk from 56 to 21 pixels
    {1155, 375, 15, 77, 25},   // stretched to 69
    {1152, 372, 12, 96, 31},   // the set button at 120 dpi: 88 wide, sides stretched to 23
};

TEST(CommandLayout, CornersSitInTheButtonsCornersAtEachScale) {
  for (const SizeCase& c : kSizes) {
    SCOPED_TRACE(c.width_twips);
    const auto pieces = FramePieces(c.width_twips, c.height_twips, {c.twips_per_pixel, c.twips_per_pixel});
    const int w = c.width_px, h = c.height_px;
    const PixelRect expected[8] = {{0, 0, 4, 4},     {4, 0, w - 8, 4},     {w - 4, 0, 4, 4}, {w - 4, 4, 4, h - 8},
                                   {w - 4, h - 4, 4, 4}, {4, h - 4, w - 8, 4}, {0, h - 4, 4, 4}, {0, 4, 4, h - 8}};
    const PixelRect source[8] = {{0, 0, 4, 4},   {4, 0, 56, 4},  {60, 0, 4, 4}, {60, 4, 4, 17},
                                 {60, 21, 4, 4}, {4, 21, 56, 4}, {0, 21, 4, 4}, {0, 4, 4, 17}};
    for (int i = 0; i < 8; ++i) {
      EXPECT_TRUE(pieces[i].Destination == expected[i]) << "piece " << i;
      EXPECT_TRUE(pieces[i].Source == source[i]) << "piece " << i;
    }
  }
}

// The picture's pixels first..last in order over `count` destination pixels
// read by `at`: every one when stretched, nearly the whole span when shrunk.
template <class Read>
void ExpectStretchedInOrder(int count, int first, int last, Read at) {
  std::set<int> taken;
  int previous = first;
  for (int i = 0; i < count; ++i) {
    const int source = at(i);
    EXPECT_GE(source, previous) << i;
    previous = source;
    taken.insert(source);
  }
  EXPECT_GE(*taken.begin(), first);
  EXPECT_LE(*taken.rbegin(), last);
  EXPECT_GE(*taken.rbegin() - *taken.begin(), (last - first) * 9 / 10);
  EXPECT_EQ(taken.size(), static_cast<size_t>(std::min(last - first + 1, count)));
}

TEST(CommandPaint, FramePiecesFitTheDialogsButtonsAtEachScale) {
  Dib picture(kStatePictureWidth, kStatePictureHeight);
  for (int y = 0; y < kStatePictureHeight; ++y)
    for (int x = 0; x < kStatePictureWidth; ++x) picture.Set(x, y, SourceColour(x, y));

  const COLORREF middle = RGB(7, 7, 7);
  for (const SizeCase& c : kSizes) {
    SCOPED_TRACE(c.width_twips);
    const int w = c.width_px, h = c.height_px;
    Dib surface(w, h);
    surface.Fill(middle);
    CopyFramePieces(surface.dc(), c.width_twips, c.height_twips, {c.twips_per_pixel, c.twips_per_pixel},
                    picture.dc());

    // Corners are copied pixel for pixel into the button's own corners.
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(surface.At(x, y), SourceColour(x, y));
        EXPECT_EQ(surface.At(w - 4 + x, y), SourceColour(60 + x, y));
        EXPECT_EQ(surface.At(x, h - 4 + y), SourceColour(x, 21 + y));
        EXPECT_EQ(surface.At(w - 4 + x, h - 4 + y), SourceColour(60 + x, 21 + y));
      }
    // Top and bottom bands: the picture's middle 56 columns of its top and
    // bottom 4 rows, squeezed or stretched to the button's width less 8.
    for (int x = 4; x < w - 4; ++x)
      for (int y = 0; y < 4; ++y) {
        EXPECT_EQ(SourceRow(surface.At(x, y)), y) << x;
        EXPECT_EQ(SourceRow(surface.At(x, h - 4 + y)), 21 + y) << x;
        EXPECT_EQ(SourceColumn(surface.At(x, h - 4 + y)), SourceColumn(surface.At(x, 0))) << x;
      }
    ExpectStretchedInOrder(w - 8, 4, 59, [&](int i) { return SourceColumn(surface.At(4 + i, 0)); });
    // Side bands: the middle 17 rows of the outer 4 columns, to the height less 8.
    for (int y = 4; y < h - 4; ++y)
      for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(SourceColumn(surface.At(x, y)), x) << y;
        EXPECT_EQ(SourceColumn(surface.At(w - 4 + x, y)), 60 + x) << y;
        EXPECT_EQ(SourceRow(surface.At(w - 4 + x, y)), SourceRow(surface.At(0, y))) << y;
      }
    ExpectStretchedInOrder(h - 8, 4, 20, [&](int i) { return SourceRow(surface.At(0, 4 + i)); });
    // The middle is left alone.
    for (int y = 4; y < h - 4; ++y)
      for (int x = 4; x < w - 4; ++x) ASSERT_EQ(surface.At(x, y), middle) << x << "," << y;
  }
}

TEST(CommandPaint, TooSmallButtonGetsCornersButNoMirroredBands) {
  Dib picture(kStatePictureWidth, kStatePictureHeight);
  for (int y = 0; y < kStatePictureHeight; ++y)
    for (int x = 0; x < kStatePictureWidth; ++x) picture.Set(x, y, SourceColour(x, y));
  Dib surface(6, 6);
  surface.Fill(0);
  CopyFramePieces(surface.dc(), 90, 90, {15, 15}, picture.dc());
  EXPECT_EQ(surface.At(0, 0), SourceColour(0, 0));
  // The right corners start at pixel 2 and overlap the left ones.
  EXPECT_EQ(surface.At(5, 0), SourceColour(63, 0));
  EXPECT_EQ(surface.At(5, 5), SourceColour(63, 24));
  EXPECT_EQ(surface.At(3, 5), SourceColour(3, 24));  // bottom-left, drawn last
  EXPECT_EQ(surface.At(0, 3), SourceColour(0, 22));
}

}  // namespace
}  // namespace controls
