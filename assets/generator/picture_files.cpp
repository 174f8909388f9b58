/*
 * Builds each file as a byte vector in memory and writes it out in one go. Multi-byte numbers go
 * through helpers that emit the low byte first, whatever the machine's own order, and pixel rows
 * are padded and stored from the bottom up. Icons and cursors share one layout: a directory, then
 * for each image a header, a palette, the image rows and the mask rows.
 */
#include "picture_files.h"

#include <cstdio>

namespace {

// Keeps the low 16 bits only, low byte first: 2835 (0x0B13) is written as 13 0B.
void Put16(Bytes& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

void Put32(Bytes& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Bytes per row, rounded up to a multiple of 4: 12 pixels of 24 bits are 288 bits, or 36 bytes; 16
// pixels of 1 bit take 4 bytes.
int PaddedRow(int bits_per_row) { return ((bits_per_row + 31) / 32) * 4; }

// BITMAPINFOHEADER; icons and cursors give twice the height (image and mask).
void PutInfoHeader(Bytes& out, int width, int height, int bit_count, uint32_t image_size,
                   uint32_t colours_used) {
  Put32(out, 40);
  Put32(out, static_cast<uint32_t>(width));
  Put32(out, static_cast<uint32_t>(height));
  Put16(out, 1);
  Put16(out, static_cast<uint32_t>(bit_count));
  Put32(out, 0);  // BI_RGB
  Put32(out, image_size);
  Put32(out, 2835);  // 72 dots per inch
  Put32(out, 2835);
  Put32(out, colours_used);
  Put32(out, 0);
}

// Writes exactly the number of entries asked for, filling up with black, because readers find the
// pixels by the count in the header. The order is blue, green, red, then a reserved zero.
void PutPalette(Bytes& out, const std::vector<Rgb>& palette, size_t entries) {
  for (size_t i = 0; i < entries; ++i) {
    const Rgb c = i < palette.size() ? palette[i] : Rgb{};
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    out.push_back(0);
  }
}

// Rows of 1-bit values, bottom row first.
void PutBitRows(Bytes& out, int width, int height, const std::vector<bool>& bits) {
  const int row_bytes = PaddedRow(width);
  for (int y = height - 1; y >= 0; --y) {
    Bytes row(row_bytes, 0);
    for (int x = 0; x < width; ++x)
      if (bits[y * width + x]) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    out.insert(out.end(), row.begin(), row.end());
  }
}

// The all-zero mask at the end makes every pixel opaque. A 16 x 16 image takes 40 + 1024 + (16 +
// 4) * 16 = 1384 bytes.
Bytes IconImageData(const IndexedImage& image) {
  const int xor_row = PaddedRow(image.width * 8);
  const int and_row = PaddedRow(image.width);
  Bytes out;
  PutInfoHeader(out, image.width, image.height * 2, 8,
                static_cast<uint32_t>((xor_row + and_row) * image.height), 256);
  PutPalette(out, image.palette, 256);
  for (int y = image.height - 1; y >= 0; --y) {
    Bytes row(xor_row, 0);
    for (int x = 0; x < image.width; ++x) row[x] = image.indices[y * image.width + x];
    out.insert(out.end(), row.begin(), row.end());
  }
  PutBitRows(out, image.width, image.height, std::vector<bool>(image.width * image.height, false));
  return out;
}

// Directory entry dimension: 0 stands for 256.
uint8_t EntrySize(int n) { return static_cast<uint8_t>(n >= 256 ? 0 : n); }

}  // namespace

Bytes EncodeBmp24(const RgbImage& image) {
  const int row_bytes = PaddedRow(image.width * 24);
  const uint32_t image_size = static_cast<uint32_t>(row_bytes * image.height);
  Bytes out;
  out.push_back('B');
  out.push_back('M');
  // File header, info header and pixels; a 12 x 12 picture comes to 54 + 432 = 486 bytes.
  Put32(out, 14 + 40 + image_size);
  Put32(out, 0);
  Put32(out, 14 + 40);
  PutInfoHeader(out, image.width, image.height, 24, image_size, 0);
  for (int y = image.height - 1; y >= 0; --y) {
    Bytes row(row_bytes, 0);
    for (int x = 0; x < image.width; ++x) {
      const Rgb& p = image.at(x, y);
      row[x * 3] = p.b;
      row[x * 3 + 1] = p.g;
      row[x * 3 + 2] = p.r;
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

Bytes EncodeIcon(const std::vector<IndexedImage>& images) {
  // Encoded before the directory is written, since each entry states its image's size and offset.
  std::vector<Bytes> data;
  for (const IndexedImage& image : images) data.push_back(IconImageData(image));
  Bytes out;
  Put16(out, 0);
  Put16(out, 1);  // icon
  Put16(out, static_cast<uint32_t>(images.size()));
  // The images start after the 6-byte header and one 16-byte entry each: with three images the
  // first lies at 54, and the second at 54 plus the first one's size.
  uint32_t offset = static_cast<uint32_t>(6 + 16 * images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    out.push_back(EntrySize(images[i].width));
    out.push_back(EntrySize(images[i].height));
    out.push_back(0);  // 256 colours
    out.push_back(0);
    Put16(out, 1);  // planes
    Put16(out, 8);  // bits per pixel
    Put32(out, static_cast<uint32_t>(data[i].size()));
    Put32(out, offset);
    offset += static_cast<uint32_t>(data[i].size());
  }
  for (const Bytes& d : data) out.insert(out.end(), d.begin(), d.end());
  return out;
}

Bytes EncodeCursor(const MonoCursor& cursor) {
  // Screen = (screen AND mask) XOR image: transparent is mask 1, image 0;
  // black is 0, 0; white is 0, 1 (palette entry 1).
  const size_t count = static_cast<size_t>(cursor.width) * cursor.height;
  std::vector<bool> image(count), mask(count);
  for (size_t i = 0; i < count; ++i) {
    mask[i] = cursor.pixels[i] == CursorPixel::kTransparent;
    image[i] = cursor.pixels[i] == CursorPixel::kWhite;
  }
  Bytes data;
  const uint32_t row = static_cast<uint32_t>(PaddedRow(cursor.width));
  PutInfoHeader(data, cursor.width, cursor.height * 2, 1, row * cursor.height * 2, 2);
  PutPalette(data, {Rgb{0, 0, 0}, Rgb{255, 255, 255}}, 2);
  // Image rows must come before mask rows; the doubled height in the header covers both.
  PutBitRows(data, cursor.width, cursor.height, image);
  PutBitRows(data, cursor.width, cursor.height, mask);

  Bytes out;
  Put16(out, 0);
  Put16(out, 2);  // cursor
  Put16(out, 1);
  out.push_back(EntrySize(cursor.width));
  out.push_back(EntrySize(cursor.height));
  out.push_back(2);  // colours
  out.push_back(0);
  // A cursor's entry holds the hot spot where an icon's holds planes and bits per pixel.
  Put16(out, static_cast<uint32_t>(cursor.hot_x));
  Put16(out, static_cast<uint32_t>(cursor.hot_y));
  Put32(out, static_cast<uint32_t>(data.size()));
  Put32(out, 6 + 16);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

bool WriteBytes(const std::string& path, const Bytes& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // Closing flushes buffered data, so a full disk may show only here. fclose comes first in the
  // condition so that the file is closed after a short write too.
  return std::fclose(file) == 0 && written;
}
