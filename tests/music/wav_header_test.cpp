// Which WAV headers are handed to the system's player: cases built from a
// good file with one thing spoiled.
#include "wav_header.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "scripted_multimedia.h"

namespace host {
namespace {

using W = WavFixture;

std::string With(const std::function<void(WavFixture&)>& spoil) {
  WavFixture wav;
  spoil(wav);
  return wav.Bytes();
}

struct HeaderCase {
  const char* name;
  std::string file;
  bool playable;
};

TEST(WavHeader, PlayableOnlyWhenConsistentAndWithinTheFile) {
  const W good;
  const std::string junk = W::Chunk("LIST", 5, "INFOx") + std::string(1, '\0');  // odd size, padded
  const HeaderCase cases[] = {
      {"good", good.Bytes(), true},
      {"data size 0xFFFFFFFF", With([](W& w) { w.dataSize = 0xFFFFFFFF; }), false},
      {"data size 0xFFFFFFF0", With([](W& w) { w.dataSize = 0xFFFFFFF0; }), false},
      {"data size 0x80000000", With([](W& w) { w.dataSize = 0x80000000; }), false},
      {"data claims more than the file", With([](W& w) { w.dataSize = 2 * 44100; }), false},
      {"data cut short by less than the header", good.Bytes().substr(0, 44100 + 4), true},
      {"data cut to two thirds", good.Bytes().substr(0, 30000), false},
      {"data claims the whole file", With([](W& w) { w.dataSize = 44 + 44100; }), true},
      {"empty data", With([](W& w) { w.dataBytes = 0; }), false},
      {"data claims 0 bytes", With([](W& w) { w.dataSize = 0; }), false},
      {"data of one byte", With([](W& w) { w.dataSize = 1; }), true},
      {"block align 0, 7 bits", With([](W& w) { w.bitsPerSample = 7, w.blockAlign = 0; }), false},
      {"7 bits in one byte", With([](W& w) { w.bitsPerSample = 7, w.blockAlign = 1, w.byteRate = 22050; }),
       true},
      {"24-bit stereo", With([](W& w) { w.channels = 2, w.bitsPerSample = 24, w.blockAlign = 6,
                                        w.byteRate = 6 * 22050; }), true},
      {"0 channels", With([](W& w) { w.channels = 0; }), false},
      {"0 rate", With([](W& w) { w.rate = 0; }), false},
      {"0 bits", With([](W& w) { w.bitsPerSample = 0; }), false},
      {"0 byte rate", With([](W& w) { w.byteRate = 0; }), false},
      {"block align not channels by bytes", With([](W& w) { w.blockAlign = 4; }), false},
      {"byte rate not rate by block align", With([](W& w) { w.byteRate = 44101; }), false},
      {"byte rate wraps 32 bits", With([](W& w) { w.rate = 0x80000001, w.byteRate = 2; }), false},
      {"compressed, fields non-zero", With([](W& w) { w.tag = 2, w.bitsPerSample = 4, w.blockAlign = 256,
                                                    w.byteRate = 11155; }), true},
      {"compressed, block align 0", With([](W& w) { w.tag = 2, w.blockAlign = 0; }), false},
      {"no fmt", good.Riff(good.Data()), false},
      {"fmt after data", good.Riff(good.Data() + good.Fmt()), false},
      {"fmt shorter than its fields", good.Riff(W::Chunk("fmt ", 14, good.Fmt().substr(8, 14)) + good.Data()),
       false},
      {"fmt with extra bytes", good.Riff(W::Chunk("fmt ", 18, good.Fmt().substr(8) + W::Le16(0)) + good.Data()),
       true},
      {"fmt size wraps", With([](W& w) { w.fmtSize = 0xFFFFFFF8; }), false},
      {"odd chunk before fmt", good.Riff(junk + good.Fmt() + good.Data()), true},
      {"odd chunk without its pad", good.Riff(junk.substr(0, junk.size() - 1) + good.Fmt() + good.Data()), false},
      {"chunk before fmt wraps", good.Riff(W::Chunk("JUNK", 0xFFFFFFF8, "") + good.Fmt() + good.Data()), false},
      {"chunk between fmt and data wraps",
       good.Riff(good.Fmt() + W::Chunk("JUNK", 0xFFFFFFF8, "") + good.Data()), false},
      {"second data after a data before fmt", good.Riff(good.Data() + good.Fmt() + good.Data()), true},
      {"RIFF size wraps", With([](W& w) { w.riffSize = 0xFFFFFFFF; }), false},
      {"RIFF size beyond the file", With([](W& w) { w.riffSize = 100000; }), true},
      {"cut inside fmt", good.Bytes().substr(0, 30), false},
      {"no WAVE", "RIFF" + W::Le32(4) + "AVI ", false},
      {"not RIFF", "RIFX" + good.Bytes().substr(4), false},
      {"empty file", "", false},
  };
  for (const HeaderCase& c : cases) {
    EXPECT_EQ(WavHeaderIsPlayable(c.file, c.file.size()), c.playable) << c.name;
  }
}

TEST(WavHeader, HeaderBeyondTheBytesReadIsNotPlayable) {
  const W good;
  const std::string file = good.Riff(W::Chunk("JUNK", 100, std::string(100, 'j')) + good.Fmt() + good.Data());
  EXPECT_TRUE(WavHeaderIsPlayable(file.substr(0, 200), file.size()));
  EXPECT_FALSE(WavHeaderIsPlayable(file.substr(0, 100), file.size()));  // fmt not read
  EXPECT_FALSE(WavHeaderIsPlayable(file.substr(0, 148), file.size()));  // data's header not read
}

}  // namespace
}  // namespace host
