// A window's client area as the screen shows it, kept as plain pixels and
// read from or written to a 24-bit BMP file, for comparing drawings.
#pragma once

#include <windows.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ansi.h"
#include "dib.h"

struct ScreenPicture {
  int width = 0, height = 0;
  std::vector<COLORREF> pixels;  // rows top to bottom

  COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  bool operator==(const ScreenPicture& other) const {
    return width == other.width && height == other.height && pixels == other.pixels;
  }

  // The client area of `window`, copied from the screen: the window must be
  // on top and painted.
  static ScreenPicture OfClient(HWND window) {
    RECT client = {};
    GetClientRect(window, &client);
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    ScreenPicture picture;
    picture.width = client.right;
    picture.height = client.bottom;
    Dib dib(picture.width, picture.height);
    HDC screen = GetDC(nullptr);
    BitBlt(dib.dc(), 0, 0, picture.width, picture.height, screen, origin.x, origin.y, SRCCOPY);
    ReleaseDC(nullptr, screen);
    for (int y = 0; y < picture.height; ++y)
      for (int x = 0; x < picture.width; ++x) picture.pixels.push_back(dib.At(x, y));
    return picture;
  }

  // An empty picture when the file is missing or not a 24-bit BMP.
  static ScreenPicture Load(const std::wstring& path) {
    std::ifstream in(rt::ToAnsi(path), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ScreenPicture picture;
    if (bytes.size() < 54 || bytes.compare(0, 2, "BM") != 0 || Word(bytes, 28) != 24) return picture;
    const int width = static_cast<int>(Dword(bytes, 18)), height = static_cast<int>(Dword(bytes, 22));
    const size_t offset = Dword(bytes, 10), stride = (width * 3 + 3) / 4 * 4;
    if (width <= 0 || height <= 0 || bytes.size() < offset + stride * height) return picture;
    picture.width = width;
    picture.height = height;
    for (int y = 0; y < height; ++y) {
      const size_t row = offset + stride * (height - 1 - y);  // bottom-up
      for (int x = 0; x < width; ++x) {
        const auto* p = reinterpret_cast<const uint8_t*>(bytes.data() + row + x * 3);
        picture.pixels.push_back(RGB(p[2], p[1], p[0]));
      }
    }
    return picture;
  }

  bool Save(const std::wstring& path) const {
    const uint32_t stride = (width * 3 + 3) / 4 * 4, size = 54 + stride * height;
    std::string bytes(size, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    PutDword(bytes, 2, size);
    PutDword(bytes, 10, 54);
    PutDword(bytes, 14, 40);
    PutDword(bytes, 18, width);
    PutDword(bytes, 22, height);
    bytes[26] = 1;
    bytes[28] = 24;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const COLORREF c = At(x, y);
        char* p = &bytes[54 + stride * (height - 1 - y) + x * 3];
        p[0] = static_cast<char>(GetBValue(c));
        p[1] = static_cast<char>(GetGValue(c));
        p[2] = static_cast<char>(GetRValue(c));
      }
    std::ofstream out(rt::ToAnsi(path), std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
  }

 private:
  static uint32_t Word(const std::string& b, size_t at) {
    return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8;
  }
  static uint32_t Dword(const std::string& b, size_t at) { return Word(b, at) | Word(b, at + 2) << 16; }
  static void PutDword(std::string& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
  }
};
