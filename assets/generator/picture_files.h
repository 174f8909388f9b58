// The file formats the resource compiler takes: 24-bit BMP, ICO with
// 256-colour images, and a monochrome CUR.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "raster.h"

using Bytes = std::vector<uint8_t>;

// Uncompressed, bottom-up, rows padded to 4 bytes.
Bytes EncodeBmp24(const RgbImage& image);

// One image of an icon: each pixel an index into its palette of at most 256
// colours. Every pixel is opaque.
struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<Rgb> palette;
  std::vector<uint8_t> indices;  // top row first
};

Bytes EncodeIcon(const std::vector<IndexedImage>& images);

// Monochrome cursor pixels.
enum class CursorPixel : uint8_t { kTransparent, kBlack, kWhite };

struct MonoCursor {
  int width = 32;
  int height = 32;
  int hot_x = 0;
  int hot_y = 0;
  std::vector<CursorPixel> pixels;  // top row first
};

Bytes EncodeCursor(const MonoCursor& cursor);

bool WriteBytes(const std::string& path, const Bytes& bytes);
