/*
 * Draws the dialog's small pictures pixel by pixel, without source images. The option boxes choose
 * a colour from how far a pixel is from the nearest edge, with diagonal blends for the shading,
 * while the cursor is copied from a character map into a transparent grid.
 */
#include "dialog_pictures.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Rgb kFrame = Hex(0x4A4D52);
constexpr Rgb kShadeLight = Hex(0xC4C6C8);
constexpr Rgb kWhite = Hex(0xFFFFFF);
constexpr Rgb kInnerRing = Hex(0xF2F6FB);
constexpr Rgb kBlueLight = Hex(0x86B8F4);
constexpr Rgb kBlueDeep = Hex(0x1346B0);

// 0 at the top-left pixel of a square of the given size, 1 at the bottom right.
double Diagonal(int x, int y, int first, int size) {
  // The size must be above 1, as it sets the divisor. With first 2 and size 8, pixel 2, 2 gives 0
  // and pixel 9, 9 gives 14 / 14 = 1.
  return static_cast<double>((x - first) + (y - first)) / (2.0 * (size - 1));
}

Rgb GlossyBlue(int x, int y) {
  Rgb c = Mix(kBlueLight, kBlueDeep, Diagonal(x, y, 2, 8));
  // A soft highlight towards the top left.
  const double d = std::hypot(x + 0.5 - 4.2, y + 0.5 - 4.2);
  // Strongest at 0.75 in the highlight's centre and gone at distance 2.6. Beyond that the value is
  // negative, and without the clamp Mix would move the colour away from white.
  return Mix(c, kWhite, std::clamp(0.75 * (1.0 - d / 2.6), 0.0, 1.0));
}

// The hand: '#' black outline, '-' white inside, anything else transparent.
// Rows from y = 9; the finger tip's top row is y = 10.
constexpr const char* kHandRows[] = {
    "                                ",
    "            ##                  ",  // 10
    "           #--#                 ",
    "           #--#                 ",
    "           #--#                 ",
    "           #--#                 ",
    "           #--###               ",  // 15
    "           #--#--###            ",
    "           #--#--#--##          ",
    "           #--#--#--#-#         ",
    "       ##  #--#--#--#--#        ",
    "      #--# #-----------#        ",  // 20
    "      #---##-----------#        ",
    "       #--#------------#        ",
    "        #--------------#        ",
    "        #-------------#         ",
    "         #------------#         ",  // 25
    "         #-----------#          ",
    "          #----------#          ",
    "          #----------#          ",
    "          ############          ",
};

}  // namespace

RgbImage MakeOptionPicture(bool selected) {
  RgbImage image(kOptionSize, kOptionSize);
  for (int y = 0; y < kOptionSize; ++y)
    for (int x = 0; x < kOptionSize; ++x) {
      // Distance to the nearest edge: 0 is the frame, 1 the inner ring, and 2 or more the 8 x 8
      // centre from pixel 2 to 9 that GlossyBlue shades.
      const int ring = std::min(std::min(x, y), std::min(kOptionSize - 1 - x, kOptionSize - 1 - y));
      Rgb c;
      if (ring == 0)
        c = kFrame;
      else if (!selected)
        c = Mix(kShadeLight, kWhite, Diagonal(x, y, 1, kOptionSize - 2));
      else if (ring == 1)
        c = kInnerRing;
      else
        c = GlossyBlue(x, y);
      image.at(x, y) = c;
    }
  return image;
}

MonoCursor MakeHandCursor() {
  MonoCursor cursor;
  cursor.hot_x = 12;
  cursor.hot_y = 10;
  cursor.pixels.assign(cursor.width * cursor.height, CursorPixel::kTransparent);
  constexpr int kFirstRow = 9;
  int y = kFirstRow;
  // The 21 rows fill y = 9 to 29. Nothing checks y here, so the map must end by row 31; a row
  // shorter than the cursor stops at its terminator.
  for (const char* row : kHandRows) {
    for (int x = 0; x < cursor.width && row[x]; ++x) {
      CursorPixel& p = cursor.pixels[y * cursor.width + x];
      if (row[x] == '#') p = CursorPixel::kBlack;
      if (row[x] == '-') p = CursorPixel::kWhite;
    }
    ++y;
  }
  return cursor;
}
