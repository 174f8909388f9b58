// The pictures as a program carries them: this test program takes in the
// same resource script as the host, and the renderer's icon is read from
// the built renderer beside it.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "asset_ids.h"

namespace {

struct Rgb {
  int r, g, b;
};

struct Pixels {
  int width = 0, height = 0;
  std::vector<Rgb> rgb;  // top row first
  Rgb at(int x, int y) const { return rgb[y * width + x]; }
};

Pixels ReadBitmap(HBITMAP bitmap) {
  Pixels out;
  BITMAP info = {};
  if (!GetObjectA(bitmap, sizeof info, &info)) return out;
  BITMAPINFO request = {};
  request.bmiHeader.biSize = sizeof request.bmiHeader;
  request.bmiHeader.biWidth = info.bmWidth;
  request.bmiHeader.biHeight = -info.bmHeight;  // top row first
  request.bmiHeader.biPlanes = 1;
  request.bmiHeader.biBitCount = 32;
  request.bmiHeader.biCompression = BI_RGB;
  std::vector<RGBQUAD> quads(static_cast<size_t>(info.bmWidth) * info.bmHeight);
  HDC dc = GetDC(nullptr);
  const int rows = GetDIBits(dc, bitmap, 0, info.bmHeight, quads.data(), &request, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  if (rows != info.bmHeight) return out;
  out.width = info.bmWidth;
  out.height = info.bmHeight;
  for (const RGBQUAD& q : quads) out.rgb.push_back(Rgb{q.rgbRed, q.rgbGreen, q.rgbBlue});
  return out;
}

Pixels LoadPicture(int id) {
  HBITMAP bitmap = static_cast<HBITMAP>(
      LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (!bitmap) return Pixels{};
  Pixels pixels = ReadBitmap(bitmap);
  DeleteObject(bitmap);
  return pixels;
}

int BitsPerPixel(int id) {
  HBITMAP bitmap = static_cast<HBITMAP>(
      LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  DIBSECTION section = {};
  const bool ok = bitmap && GetObjectA(bitmap, sizeof section, &section) == sizeof section;
  if (bitmap) DeleteObject(bitmap);
  return ok ? section.dsBmih.biBitCount : 0;
}

Rgb Hex(unsigned v) { return Rgb{static_cast<int>(v >> 16), static_cast<int>((v >> 8) & 0xFF), static_cast<int>(v & 0xFF)}; }

int Difference(Rgb a, Rgb b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

bool IsBlack(Rgb c) { return c.r == 0 && c.g == 0 && c.b == 0; }

std::string Describe(Rgb c) {
  char text[16];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
  return text;
}

// A pixel and the colour it must have, within a tolerance per channel.
struct Sample {
  int x, y;
  unsigned colour;
  int tolerance;
};

void ExpectSamples(const Pixels& picture, const std::vector<Sample>& samples) {
  for (const Sample& s : samples) {
    const Rgb got = picture.at(s.x, s.y);
    EXPECT_LE(Difference(got, Hex(s.colour)), s.tolerance)
        << "pixel " << s.x << ", " << s.y << " is " << Describe(got) << ", not " << Describe(Hex(s.colour));
  }
}

// The state pictures: border, rim and ring colours at the middle of each side.
TEST(PictureResources, ButtonStatePicturesHaveTheirBordersAndRims) {
  const unsigned blue = 0x003C74;
  const struct {
    int id;
    const char* name;
    std::vector<Sample> samples;
  } cases[] = {
      {IDB_BUTTON_NORMAL, "Normal",
       {{32, 0, 0xE0DCC9, 4}, {32, 24, 0xF8F7F0, 4}, {32, 1, blue, 0}, {1, 12, blue, 0}, {62, 12, blue, 0},
        {32, 23, blue, 0}, {32, 2, 0xF3F3EE, 0}, {2, 12, 0xF3F3EE, 0}, {32, 21, 0xE2DFD6, 0}, {32, 22, 0xD6D0C5, 0}}},
      {IDB_BUTTON_HIGHLIGHT, "HighLight",
       {{32, 1, blue, 0}, {1, 12, blue, 0}, {32, 23, blue, 0}, {32, 2, 0xFFF0CF, 0}, {32, 3, 0xFDD889, 0},
        {2, 12, 0xFCCA69, 8}, {61, 12, 0xFCCA69, 8}, {32, 21, 0xF8B330, 0}, {32, 22, 0xE59700, 0}}},
      {IDB_BUTTON_SELECTED, "Selected",
       {{32, 1, blue, 0}, {62, 12, blue, 0}, {32, 23, blue, 0}, {32, 2, 0xCEE7FF, 0}, {2, 12, 0xA9C5EF, 8},
        {32, 22, 0x6982EE, 0}}},
      {IDB_BUTTON_PRESSED, "Pressed",
       {{32, 0, 0xECE9D8, 0}, {0, 12, 0xECE9D8, 0}, {32, 2, blue, 0}, {2, 12, blue, 0}, {32, 22, blue, 0},
        {32, 3, 0xD1CCC1, 0}, {32, 12, 0xE2E1D9, 4}}},
      {IDB_BUTTON_DISABLE, "Disable",
       {{32, 0, 0xECE9D8, 0}, {32, 1, 0xC9C7BA, 0}, {1, 12, 0xC9C7BA, 0}, {32, 23, 0xC9C7BA, 0},
        {32, 2, 0xF5F4EA, 0}, {2, 12, 0xF5F4EA, 0}, {32, 22, 0xF5F4EA, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Pixels picture = LoadPicture(c.id);
    ASSERT_EQ(picture.width, 64);
    ASSERT_EQ(picture.height, 25);
    EXPECT_EQ(BitsPerPixel(c.id), 24);
    ExpectSamples(picture, c.samples);
    // Rounded corners: where the border starts to turn, its pixel is a
    // blend, neither the border's colour nor the ring's.
    const int inset = c.id == IDB_BUTTON_PRESSED ? 1 : 0;
    const Rgb corner = picture.at(inset + 2, inset + 1);
    const Rgb border = picture.at(32, inset + 1), ring = picture.at(32, inset);
    EXPECT_GT(Difference(corner, border), 8) << Describe(corner);
    EXPECT_GT(Difference(corner, ring), 8) << Describe(corner);
  }
}

TEST(PictureResources, HighLightSelectHasTheHighLightsPixels) {
  const Pixels highlight = LoadPicture(IDB_BUTTON_HIGHLIGHT);
  const Pixels select = LoadPicture(IDB_BUTTON_HIGHLIGHT_SELECT);
  ASSERT_EQ(select.width, 64);
  ASSERT_EQ(select.height, 25);
  for (size_t i = 0; i < select.rgb.size(); ++i) ASSERT_EQ(Difference(select.rgb[i], highlight.rgb[i]), 0) << i;
}

// Dark grey frame; unselected shaded light grey to white, selected with a
// light ring round a blue centre that is lighter at its top left.
TEST(PictureResources, OptionPicturesAreFramedBoxes) {
  const Pixels off = LoadPicture(IDB_OPTION_UNSELECTED);
  const Pixels on = LoadPicture(IDB_OPTION_SELECTED);
  for (const Pixels* p : {&off, &on}) {
    ASSERT_EQ(p->width, 12);
    ASSERT_EQ(p->height, 12);
    for (int i = 0; i < 12; ++i)
      for (Rgb frame : {p->at(i, 0), p->at(0, i), p->at(i, 11), p->at(11, i)}) {
        EXPECT_LT(std::max({frame.r, frame.g, frame.b}), 110) << Describe(frame);
        EXPECT_LT(std::max({frame.r, frame.g, frame.b}) - std::min({frame.r, frame.g, frame.b}), 16);
      }
  }
  const Rgb top_left = off.at(1, 1), bottom_right = off.at(10, 10);
  EXPECT_GE(bottom_right.r + bottom_right.g + bottom_right.b, 3 * 245) << Describe(bottom_right);
  EXPECT_LT(top_left.r + top_left.g + top_left.b, 3 * 225) << Describe(top_left);
  EXPECT_GE(std::min({top_left.r, top_left.g, top_left.b}), 150) << Describe(top_left);

  for (Rgb ring : {on.at(1, 1), on.at(6, 1), on.at(1, 6), on.at(10, 6), on.at(6, 10)})
    EXPECT_GE(std::min({ring.r, ring.g, ring.b}), 220) << Describe(ring);
  for (int y = 2; y <= 9; ++y)
    for (int x = 2; x <= 9; ++x) {
      const Rgb c = on.at(x, y);
      EXPECT_GT(c.b, c.r + 30) << x << ", " << y << " " << Describe(c);
      EXPECT_GT(c.b, c.g + 10) << x << ", " << y << " " << Describe(c);
    }
  const Rgb lit = on.at(3, 3), deep = on.at(8, 8);
  EXPECT_GT(lit.r + lit.g + lit.b, deep.r + deep.g + deep.b + 150) << Describe(lit) << " " << Describe(deep);
}

// Black around a colourful sheet spread over most of the width: green on
// the left, pink on the right, the olive body below the middle.
TEST(PictureResources, PreviewStillShowsTheCloudOnBlack) {
  ASSERT_EQ(BitsPerPixel(IDB_PREVIEW), 24);
  const Pixels still = LoadPicture(IDB_PREVIEW);
  ASSERT_EQ(still.width, 152);
  ASSERT_EQ(still.height, 112);
  int left = still.width, right = -1, top = still.height, bottom = -1;
  for (int y = 0; y < still.height; ++y)
    for (int x = 0; x < still.width; ++x)
      if (!IsBlack(still.at(x, y))) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  // About 7 to 135 across and 21 to 90 down.
  EXPECT_NEAR(left, 7, 6);
  EXPECT_NEAR(right, 135, 6);
  EXPECT_NEAR(top, 21, 6);
  EXPECT_NEAR(bottom, 90, 6);

  struct Mean {
    double r = 0, g = 0, b = 0;
    int n = 0;
  };
  auto mean_of = [&](int x0, int x1, int y0, int y1) {
    Mean m;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) {
        const Rgb c = still.at(x, y);
        if (IsBlack(c)) continue;
        m.r += c.r, m.g += c.g, m.b += c.b, ++m.n;
      }
    if (m.n) m.r /= m.n, m.g /= m.n, m.b /= m.n;
    return m;
  };
  const Mean west = mean_of(left, left + 25, top, bottom);
  const Mean east = mean_of(right - 25, right, top, bottom);
  EXPECT_GT(west.g, west.r + 15) << "left: green and cyan";
  EXPECT_GT(east.r, east.g + 15) << "right: pink and magenta";
  EXPECT_GT(east.b, east.g) << "right: pink and magenta";

  int olive = 0;  // under the sheet's near edge, in the middle
  for (int y = bottom - 12; y <= bottom; ++y)
    for (int x = 60; x <= 92; ++x) {
      const Rgb c = still.at(x, y);
      if (c.r > 60 && c.g > 60 && std::abs(c.r - c.g) < 40 && c.b * 2 < std::min(c.r, c.g)) ++olive;
    }
  EXPECT_GT(olive, 40);
}

#pragma pack(push, 2)
struct GroupIconEntry {
  BYTE width, height, colour_count, reserved;
  WORD planes, bit_count;
  DWORD bytes;
  WORD id;
};
#pragma pack(pop)

// The entries of an icon group: sizes and colour depths.
std::vector<GroupIconEntry> IconGroup(HMODULE module, int id) {
  std::vector<GroupIconEntry> entries;
  HRSRC info = FindResourceA(module, MAKEINTRESOURCEA(id), reinterpret_cast<LPCSTR>(RT_GROUP_ICON));
  if (!info) return entries;
  const auto* data = static_cast<const BYTE*>(LockResource(LoadResource(module, info)));
  if (!data || SizeofResource(module, info) < 6) return entries;
  const WORD count = *reinterpret_cast<const WORD*>(data + 4);
  if (SizeofResource(module, info) < 6u + count * sizeof(GroupIconEntry)) return entries;
  const auto* first = reinterpret_cast<const GroupIconEntry*>(data + 6);
  entries.assign(first, first + count);
  return entries;
}

bool HasIcon32x32With256Colours(const std::vector<GroupIconEntry>& entries) {
  for (const GroupIconEntry& e : entries)
    if (e.width == 32 && e.height == 32 && e.bit_count == 8) return true;
  return false;
}

std::string Folder(const std::string& path) { return path.substr(0, path.find_last_of("\\/") + 1); }

std::string OwnFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return Folder(path);
}

// The cloud on black: black corners, colour in the middle, the set's body
// olive among it.
TEST(PictureResources, ProgramIconIsTheCloudIn256Colours) {
  HMODULE self = GetModuleHandleA(nullptr);
  EXPECT_TRUE(HasIcon32x32With256Colours(IconGroup(self, IDI_ZENTROPE)));

  HICON icon = static_cast<HICON>(LoadImageA(self, MAKEINTRESOURCEA(IDI_ZENTROPE), IMAGE_ICON, 32, 32, 0));
  ASSERT_NE(icon, nullptr);
  ICONINFO info = {};
  ASSERT_TRUE(GetIconInfo(icon, &info));
  const Pixels pixels = ReadBitmap(info.hbmColor);
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  DestroyIcon(icon);
  ASSERT_EQ(pixels.width, 32);
  ASSERT_EQ(pixels.height, 32);
  for (Rgb corner : {pixels.at(0, 0), pixels.at(31, 0), pixels.at(0, 31), pixels.at(31, 31)})
    EXPECT_TRUE(IsBlack(corner)) << Describe(corner);
  int olive = 0, green = 0, pink = 0, black = 0;
  for (const Rgb& c : pixels.rgb) {
    if (IsBlack(c)) ++black;
    if (c.r > 50 && c.g > 50 && std::abs(c.r - c.g) < 40 && c.b * 2 < std::min(c.r, c.g)) ++olive;
    if (c.g > c.r + 30 && c.g > c.b + 20) ++green;
    if (c.r > c.g + 30 && c.b > c.g) ++pink;
  }
  EXPECT_GT(black, 200);
  EXPECT_GT(olive, 15);
  EXPECT_GT(green, 15);
  EXPECT_GT(pink, 10);
}

TEST(PictureResources, RendererProgramCarriesTheIcon) {
  const std::string renderer = OwnFolder() + "3D_Zentrope.dll";
  HMODULE module = LoadLibraryExA(renderer.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr) << renderer;
  EXPECT_TRUE(HasIcon32x32With256Colours(IconGroup(module, IDI_ZENTROPE)));
  FreeLibrary(module);
}

// Monochrome, 32 x 32, hot spot on the finger tip at 12, 10.
TEST(PictureResources, HandCursorPointsWithItsFingerTip) {
  HCURSOR cursor = static_cast<HCURSOR>(
      LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDC_URL_HAND), IMAGE_CURSOR, 32, 32, 0));
  ASSERT_NE(cursor, nullptr);
  ICONINFO info = {};
  ASSERT_TRUE(GetIconInfo(cursor, &info));
  EXPECT_FALSE(info.fIcon);
  EXPECT_EQ(info.xHotspot, 12u);
  EXPECT_EQ(info.yHotspot, 10u);
  EXPECT_EQ(info.hbmColor, nullptr) << "a monochrome cursor has no colour bitmap";
  // The mask of a monochrome cursor: the AND half above the XOR half.
  const Pixels mask = ReadBitmap(info.hbmMask);
  if (info.hbmColor) DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  DestroyCursor(cursor);
  ASSERT_EQ(mask.width, 32);
  ASSERT_EQ(mask.height, 64);
  auto transparent = [&](int x, int y) { return !IsBlack(mask.at(x, y)) && IsBlack(mask.at(x, y + 32)); };
  auto black = [&](int x, int y) { return IsBlack(mask.at(x, y)) && IsBlack(mask.at(x, y + 32)); };
  auto white = [&](int x, int y) { return IsBlack(mask.at(x, y)) && !IsBlack(mask.at(x, y + 32)); };
  EXPECT_TRUE(black(12, 10)) << "the finger tip's outline";
  EXPECT_TRUE(transparent(12, 9)) << "nothing above the tip";
  EXPECT_TRUE(transparent(0, 0));
  EXPECT_TRUE(white(12, 13)) << "inside the finger";
  int hand = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) hand += !transparent(x, y);
  EXPECT_GT(hand, 150);
}

}  // namespace
