// Which WAV headers are handed to the system's player: cases built from a
// good file with one thing spoiled.
#include "wav_header.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <string>
#include <string_view>

#include "scripted_multimedia.h"

namespace host {
namespace {

using W = WavFixture;

std::string With(const std::function<void(WavFixture&)>& spoil) {
  WavFixture wav;
  spoil(wav);
  return wav.Bytes();
}

// The extension of an extensible "fmt " that carries the format subTag.
std::string Extensible(uint16_t subTag, uint16_t validBits = 16) {
  return W::Le16(22) + W::Le16(validBits) + W::Le32(0x4) + W::Le16(subTag) +
         std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71", 14);
}

// 8-bit PCM of this many channels, every field consistent.
std::string Channels(uint16_t channels, uint16_t tag = 1) {
  return With([=](W& w) {
    w.tag = tag, w.channels = channels, w.bitsPerSample = 8, w.blockAlign = channels,
    w.byteRate = 22050u * channels;
  });
}

// An MP3 stream as a common converter writes it: no bits per sample, and
// the layer's own fields after the common ones.
void MakeMp3(W& w) {
  w.tag = 0x55, w.bitsPerSample = 0, w.blockAlign = 1, w.byteRate = 16000;
  w.fmtExtension = W::Le16(12) + W::Le16(1) + W::Le32(2) + W::Le16(417) + W::Le16(1) + W::Le16(1393);
}

bool IsPlayable(const std::string& file) {
  StringSource source(file);
  return WavHeaderIsPlayable(source);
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
      {"PCM, 0 bits", With([](W& w) { w.bitsPerSample = 0; }), false},
      {"float, 32 bits", With([](W& w) { w.tag = 3, w.bitsPerSample = 32, w.blockAlign = 4,
                                         w.byteRate = 88200; }), true},
      {"float, 0 bits", With([](W& w) { w.tag = 3, w.bitsPerSample = 0; }), false},
      {"MP3, 0 bits", With(MakeMp3), true},
      {"extensible PCM", With([](W& w) { w.tag = 0xFFFE, w.fmtExtension = Extensible(1); }), true},
      {"extensible PCM, 0 bits",
       With([](W& w) { w.tag = 0xFFFE, w.bitsPerSample = 0, w.fmtExtension = Extensible(1); }), false},
      {"extensible float, 0 bits",
       With([](W& w) { w.tag = 0xFFFE, w.bitsPerSample = 0, w.fmtExtension = Extensible(3, 32); }), false},
      {"extensible MP3, 0 bits",
       With([](W& w) { w.tag = 0xFFFE, w.bitsPerSample = 0, w.fmtExtension = Extensible(0x55, 0); }), true},
      {"extensible without its extension, 0 bits", With([](W& w) { w.tag = 0xFFFE, w.bitsPerSample = 0; }),
       false},
      {"18 channels", Channels(18), true},
      {"19 channels", Channels(19), false},
      {"256 channels", Channels(256), false},
      {"1024 channels", Channels(1024), false},
      {"MP3, 19 channels", With([](W& w) { MakeMp3(w), w.channels = 19; }), false},
      {"extensible, 19 channels", Channels(19, 0xFFFE), false},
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
      {"LIST of 100,000 bytes before fmt",
       good.Riff(W::Chunk("LIST", 100000, "INFO" + std::string(99996, 'i')) + good.Fmt() + good.Data()), true},
      {"LIST of 100,000 bytes between fmt and data",
       good.Riff(good.Fmt() + W::Chunk("LIST", 100000, "INFO" + std::string(99996, 'i')) + good.Data()), true},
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
    EXPECT_EQ(IsPlayable(c.file), c.playable) << c.name;
  }
}

// A file whose bytes from a given offset on cannot be read; counts what is
// read.
class FailingSource : public StringSource {
 public:
  FailingSource(std::string bytes, uint64_t readable) : StringSource(std::move(bytes)), readable_(readable) {}
  bool ReadAt(uint64_t offset, char* buffer, uint32_t length) override {
    bytesRead += length;
    return offset + length <= readable_ && StringSource::ReadAt(offset, buffer, length);
  }
  uint64_t bytesRead = 0;

 private:
  uint64_t readable_;
};

TEST(WavHeader, AFailedReadIsNotPlayable) {
  const W good;
  const std::string file = good.Riff(W::Chunk("JUNK", 100, std::string(100, 'j')) + good.Fmt() + good.Data());
  const struct {
    uint64_t readable;
    bool playable;
  } cases[] = {{file.size(), true}, {148, false} /* data's header */, {140, false} /* fmt's fields */,
               {4, false}};
  for (const auto& c : cases) {
    FailingSource source(file, c.readable);
    EXPECT_EQ(WavHeaderIsPlayable(source), c.playable) << c.readable;
  }
}

TEST(WavHeader, OnlyChunkHeadersAndTheFormatAreRead) {
  const W good;
  FailingSource source(good.Riff(W::Chunk("LIST", 100000, std::string(100000, 'i')) + good.Fmt() + good.Data()),
                       UINT64_MAX);
  EXPECT_TRUE(WavHeaderIsPlayable(source));
  EXPECT_EQ(source.bytesRead, 12u + 3 * 8 + 16);  // RIFF, three chunk headers, the format's fields
}

// A file of millions of empty chunks between "fmt " and "data", made up as
// it is read.
class TinyChunksSource : public WavSource {
 public:
  TinyChunksSource(uint64_t chunks, std::string tail)
      : head_(W().Riff("") + W().Fmt()), chunks_(chunks), tail_(std::move(tail)) {}
  uint64_t Size() const override { return head_.size() + 8 * chunks_ + tail_.size(); }
  bool ReadAt(uint64_t offset, char* buffer, uint32_t length) override {
    if (offset + length > Size()) return false;
    for (uint32_t i = 0; i < length; ++i) buffer[i] = At(offset + i);
    return true;
  }

 private:
  char At(uint64_t offset) const {
    if (offset < head_.size()) return head_[offset];
    offset -= head_.size();
    if (offset < 8 * chunks_) return std::string_view("JUNK\0\0\0\0", 8)[offset % 8];
    return tail_[offset - 8 * chunks_];
  }
  std::string head_;
  uint64_t chunks_;
  std::string tail_;
};

TEST(WavHeader, MillionsOfTinyChunksAreWalkedToTheEnd) {
  const W good;
  TinyChunksSource withData(4000000, good.Data());
  EXPECT_TRUE(WavHeaderIsPlayable(withData));
  TinyChunksSource withoutData(4000000, "JUNK");
  EXPECT_FALSE(WavHeaderIsPlayable(withoutData));
}

// A file of some bytes at its start and some at tailAt, reads of anything
// in between failing.
class SparseSource : public WavSource {
 public:
  SparseSource(std::string head, uint64_t tailAt, std::string tail)
      : head_(std::move(head)), tailAt_(tailAt), tail_(std::move(tail)) {}
  uint64_t Size() const override { return tailAt_ + tail_.size(); }
  bool ReadAt(uint64_t offset, char* buffer, uint32_t length) override {
    if (offset + length <= head_.size()) return head_.copy(buffer, length, offset), true;
    if (offset < tailAt_ || offset + length > Size()) return false;
    tail_.copy(buffer, length, offset - tailAt_);
    return true;
  }

 private:
  std::string head_;
  uint64_t tailAt_;
  std::string tail_;
};

// In a file larger than any RIFF chunk, what lies beyond the largest one is
// no part of it, and the walk does not go there.
TEST(WavHeader, NothingBeyondTheLargestRiffIsWalked) {
  const W good;
  // The last place where a chunk header lies wholly within 8 + 0xFFFFFFFF bytes.
  const uint64_t lastHeaderAt = 0xFFFFFFFEu;
  const std::string start = good.Riff("") + good.Fmt();
  const uint64_t fillerAt = start.size() + 8;
  const struct {
    uint32_t gap;  // bytes of empty chunks before "data"
    bool playable;
  } cases[] = {{0, true}, {8, false}, {1000, false}};
  for (const auto& c : cases) {
    // An odd filler, so that its pad byte is counted too.
    SparseSource file(start + W::Chunk("JUNK", uint32_t(lastHeaderAt - fillerAt - 1), ""), lastHeaderAt,
                      std::string(c.gap, '\0') + good.Data());
    EXPECT_EQ(WavHeaderIsPlayable(file), c.playable) << c.gap;
  }
}

}  // namespace
}  // namespace host
