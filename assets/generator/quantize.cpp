/*
 * Reduces a picture to indexed colours in two passes. The first counts the distinct colours, puts
 * them all in one box and keeps splitting the box with the widest channel range; each final box
 * yields one palette entry. The second matches every distinct colour to its nearest entry and then
 * looks up the pixels. Colours are held in key order and ties go to the earlier candidate, so the
 * same picture gives the same result.
 */
#include "quantize.h"

#include <algorithm>
#include <map>

namespace {

// Packs a colour as 0xRRGGBB, which Hex turns back into the same colour.
uint32_t Key(Rgb c) { return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

int ChannelOf(Rgb c, int channel) { return channel == 0 ? c.r : channel == 1 ? c.g : c.b; }

struct Box {
  std::vector<std::pair<Rgb, int>> colours;  // colour, pixel count

  int Spread(int channel) const {
    int lo = 255, hi = 0;
    for (const auto& [c, n] : colours) {
      lo = std::min(lo, ChannelOf(c, channel));
      hi = std::max(hi, ChannelOf(c, channel));
    }
    return hi - lo;
  }
  int WidestChannel() const {
    int best = 0;
    for (int ch = 1; ch < 3; ++ch)
      if (Spread(ch) > Spread(best)) best = ch;
    return best;
  }
  // Weighted by pixel count, so common colours pull harder: 10 on three pixels and 20 on one
  // average 12.5, and the added 0.5 makes the truncating cast give 13.
  Rgb Average() const {
    double r = 0, g = 0, b = 0, total = 0;
    for (const auto& [c, n] : colours) {
      r += c.r * n;
      g += c.g * n;
      b += c.b * n;
      total += n;
    }
    return Rgb{static_cast<uint8_t>(r / total + 0.5), static_cast<uint8_t>(g / total + 0.5),
               static_cast<uint8_t>(b / total + 0.5)};
  }
};

// Splits at the pixel-weighted median of the widest channel.
std::pair<Box, Box> Split(Box box) {
  const int channel = box.WidestChannel();
  std::stable_sort(box.colours.begin(), box.colours.end(), [channel](const auto& a, const auto& b) {
    return ChannelOf(a.first, channel) < ChannelOf(b.first, channel);
  });
  int total = 0;
  for (const auto& entry : box.colours) total += entry.second;
  // The low part is the shortest run from the dark end that holds at least half the pixels: counts
  // 5, 1, 1, 1 cut after the first colour, as 5 * 2 >= 8.
  size_t cut = 1;
  for (int seen = 0; cut < box.colours.size(); ++cut) {
    seen += box.colours[cut - 1].second;
    if (seen * 2 >= total) break;
  }
  Box low, high;
  low.colours.assign(box.colours.begin(), box.colours.begin() + cut);
  high.colours.assign(box.colours.begin() + cut, box.colours.end());
  return {low, high};
}

int Distance(Rgb a, Rgb b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

}  // namespace

IndexedImage Quantize(const RgbImage& image, int max_colours) {
  std::map<uint32_t, int> counts;
  for (const Rgb& p : image.pixels) ++counts[Key(p)];

  std::vector<Box> boxes(1);
  for (const auto& [key, n] : counts) boxes[0].colours.push_back({Hex(key), n});
  // Split the box of widest spread until the palette is full.
  while (static_cast<int>(boxes.size()) < max_colours) {
    int best = -1, best_spread = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
      // A single colour cannot be divided further.
      if (boxes[i].colours.size() < 2) continue;
      const int spread = boxes[i].Spread(boxes[i].WidestChannel());
      if (best < 0 || spread > best_spread) {
        best = static_cast<int>(i);
        best_spread = spread;
      }
    }
    if (best < 0) break;
    auto [low, high] = Split(boxes[best]);
    boxes[best] = low;
    boxes.push_back(high);
  }

  IndexedImage out;
  out.width = image.width;
  out.height = image.height;
  // A lone colour is taken as it is, without averaging.
  for (const Box& box : boxes) out.palette.push_back(box.colours.size() == 1 ? box.colours[0].first : box.Average());
  std::map<uint32_t, uint8_t> nearest;
  for (const auto& [key, n] : counts) {
    int best = 0;
    for (size_t i = 1; i < out.palette.size(); ++i)
      if (Distance(Hex(key), out.palette[i]) < Distance(Hex(key), out.palette[best])) best = static_cast<int>(i);
    // Indices are one byte, so max_colours must not exceed 256.
    nearest[key] = static_cast<uint8_t>(best);
  }
  for (const Rgb& p : image.pixels) out.indices.push_back(nearest[Key(p)]);
  return out;
}
