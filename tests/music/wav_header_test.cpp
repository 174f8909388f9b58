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

std::string Mp3(uint32_t byteRate, uint32_t rate = 22050, uint16_t tag = 0x55) {
  return With([=](W& w) { MakeMp3(w), w.tag = tag, w.byteRate = byteRate, w.rate = rate; });
}

// 4-bit MS ADPCM of 256-byte blocks, with the extension a common encoder
// writes: samples per block, then the seven standard coefficient pairs.
void MakeMsAdpcm(W& w) {
  w.tag = 2, w.bitsPerSample = 4, w.blockAlign = 256, w.byteRate = 11155;
  w.fmtExtension = W::Le16(32) + W::Le16(500) + W::Le16(7);
  for (int16_t c : {256, 0, 512, -256, 0, 0, 192, 64, 240, 0, 460, -208, 392, -232})
    w.fmtExtension += W::Le16(uint16_t(c));
}

// 4-bit IMA ADPCM of 256-byte blocks; extension is what follows the fields.
std::string ImaAdpcm(const std::string& extension) {
  return With([&](W& w) {
    w.tag = 0x11, w.bitsPerSample = 4, w.blockAlign = 256, w.byteRate = 11177, w.fmtExtension = extension;
  });
}

// 32-bit float samples of this many channels and this block align, the
// byte rate following the block align.
std::string Float(uint16_t channels, uint16_t blockAlign, uint16_t tag = 3, const std::string& extension = "") {
  return With([=](W& w) {
    w.tag = tag, w.channels = channels, w.bitsPerSample = 32, w.blockAlign = blockAlign,
    w.byteRate = 22050u * blockAlign, w.fmtExtension = extension;
  });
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
      {"data claims more than the file", With([](W& w) { w.dataSize = 2 * 44100; }), true},
      {"data cut short by less than the header", good.Bytes().substr(0, 44100 + 4), true},
      {"data cut to two thirds", good.Bytes().substr(0, 30000), true},
      {"data cut to its header", good.Bytes().substr(0, 44), true},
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
      {"compressed, fields non-zero", With([](W& w) { w.tag = 0x31, w.bitsPerSample = 0, w.blockAlign = 65,
                                                    w.byteRate = 1625, w.fmtExtension = W::Le16(2) + W::Le16(320); }),
       true},
      {"compressed, block align 0", With([](W& w) { MakeMsAdpcm(w), w.blockAlign = 0; }), false},
      {"compressed, byte rate 3", With([](W& w) { w.tag = 0x31, w.bitsPerSample = 0, w.byteRate = 3; }), true},
      {"compressed, byte rate 2", With([](W& w) { w.tag = 0x31, w.bitsPerSample = 0, w.byteRate = 2; }), false},
      {"PCM of 3 bytes a second", With([](W& w) { w.rate = 3, w.bitsPerSample = 8, w.blockAlign = 1,
                                                 w.byteRate = 3; }), true},
      {"PCM of 1 byte a second", With([](W& w) { w.rate = 1, w.bitsPerSample = 8, w.blockAlign = 1,
                                                w.byteRate = 1; }), false},
      {"MS ADPCM", With(MakeMsAdpcm), true},
      {"MS ADPCM, 0 samples per block", With([](W& w) { MakeMsAdpcm(w), w.fmtExtension.replace(2, 2, W::Le16(0)); }),
       false},
      {"MS ADPCM, extension size 0", With([](W& w) { MakeMsAdpcm(w), w.fmtExtension.replace(0, 2, W::Le16(0)); }),
       false},
      {"MS ADPCM, extension size 1", With([](W& w) { MakeMsAdpcm(w), w.fmtExtension.replace(0, 2, W::Le16(1)); }),
       false},
      {"MS ADPCM without its extension", With([](W& w) { MakeMsAdpcm(w), w.fmtExtension.clear(); }), false},
      {"MS ADPCM, extension cut after its size",
       With([](W& w) { MakeMsAdpcm(w), w.fmtExtension = W::Le16(2); }), false},
      {"IMA ADPCM", ImaAdpcm(W::Le16(2) + W::Le16(505)), true},
      {"IMA ADPCM, 0 samples per block", ImaAdpcm(W::Le16(2) + W::Le16(0)), false},
      {"IMA ADPCM without its extension", ImaAdpcm(""), false},
      {"MP3, 1 byte a second", Mp3(1), false},
      {"MP3, 3 bytes a second", Mp3(3), false},
      // The decoder's bytes of one 1152-sample frame, byte rate x 1152 / rate.
      {"MP3 at 22050 Hz, 19 bytes a second", Mp3(19), false},
      {"MP3 at 22050 Hz, 20 bytes a second", Mp3(20), true},
      {"MP3 at 48000 Hz, 41 bytes a second", Mp3(41, 48000), false},
      {"MP3 at 48000 Hz, 42 bytes a second", Mp3(42, 48000), true},
      {"MP3 at 320 kbit/s", Mp3(40000, 48000), true},
      {"MP3, a frame's bytes just within 32 bits", Mp3(3728270), true},
      {"MP3, a frame's bytes past 32 bits", Mp3(3728271), false},
      {"MP3, a frame's bytes past 32 bits, wrapped to a usable size", Mp3(3728290), false},
      {"MP3 at 23040 Hz, 20 bytes a second", Mp3(20, 23040), true},
      {"MP3 at 23040 Hz, 19 bytes a second", Mp3(19, 23040), false},
      {"MPEG layer 2 at 22050 Hz, 19 bytes a second", Mp3(19, 22050, 0x50), false},
      {"extensible MP3, 19 bytes a second",
       With([](W& w) { w.tag = 0xFFFE, w.bitsPerSample = 0, w.byteRate = 19, w.fmtExtension = Extensible(0x55, 0); }),
       false},
      {"float, mono, block align 1", Float(1, 1), false},
      {"float, stereo, block align 4", Float(2, 4), false},
      {"float, stereo", Float(2, 8), true},
      {"float, byte rate not rate by block align", With([](W& w) { w.tag = 3, w.bitsPerSample = 32, w.blockAlign = 4,
                                                                  w.byteRate = 44100; }), true},
      {"float, stereo, half the byte rate", With([](W& w) { w.tag = 3, w.channels = 2, w.bitsPerSample = 32,
                                                           w.blockAlign = 8, w.byteRate = 88200; }), true},
      {"float, byte rate 2", With([](W& w) { w.tag = 3, w.bitsPerSample = 32, w.blockAlign = 4, w.byteRate = 2; }),
       false},
      {"extensible 24-bit stereo, byte rate off by 2",
       With([](W& w) { w.tag = 0xFFFE, w.channels = 2, w.bitsPerSample = 24, w.blockAlign = 6,
                       w.byteRate = 6 * 22050 - 2, w.fmtExtension = Extensible(1, 24); }), true},
      {"extensible 24-bit stereo, block align not a frame",
       With([](W& w) { w.tag = 0xFFFE, w.channels = 2, w.bitsPerSample = 24, w.blockAlign = 4,
                       w.byteRate = 4 * 22050, w.fmtExtension = Extensible(1, 24); }), false},
      {"extensible float, stereo, block align 4", Float(2, 4, 0xFFFE, Extensible(3, 32)), false},
      {"extensible float, stereo", Float(2, 8, 0xFFFE, Extensible(3, 32)), true},
      {"extensible PCM, block align not channels by bytes",
       With([](W& w) { w.tag = 0xFFFE, w.blockAlign = 4, w.fmtExtension = Extensible(1); }), false},
      {"extensible PCM, 24 bits in 32", Float(2, 8, 0xFFFE, Extensible(1, 24)), true},
      {"extensible, unknown sub-format, block align not a frame",
       Float(2, 4, 0xFFFE, Extensible(3, 32).replace(10, 1, "\x01")), false},
      {"extensible, unknown sub-format, a whole frame",
       Float(2, 8, 0xFFFE, Extensible(3, 32).replace(10, 1, "\x01")), true},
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
      {"chunk ids of any printable characters",
       good.Riff(W::Chunk("id3 ", 2, "ab") + W::Chunk("~ !}", 0, "") + good.Fmt() + good.Data()), true},
      {"zeros after fmt", good.Riff(good.Fmt() + std::string(1000, '\0')), false},
      {"zeros before fmt", good.Riff(std::string(8, '\0') + good.Fmt() + good.Data()), true},
      {"a zero-filled gap of 64 bytes between fmt and data", good.Riff(good.Fmt() + std::string(64, '\0') + good.Data()),
       true},
      {"a chunk id with a control character", good.Riff(W::Chunk("JUN\x7f", 0, "") + good.Fmt() + good.Data()),
       true},
      {"a chunk id with a byte above ASCII", good.Riff(good.Fmt() + W::Chunk("\xa9nam", 4, "Tone") + good.Data()),
       true},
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

// A file of many empty chunks between "fmt " and "data", made up as it is
// read; counts the reads.
class TinyChunksSource : public WavSource {
 public:
  TinyChunksSource(uint64_t chunks, std::string tail)
      : head_(W().Riff("") + W().Fmt()), chunks_(chunks), tail_(std::move(tail)) {}
  uint64_t Size() const override { return head_.size() + 8 * chunks_ + tail_.size(); }
  bool ReadAt(uint64_t offset, char* buffer, uint32_t length) override {
    ++reads;
    if (offset + length > Size()) return false;
    for (uint32_t i = 0; i < length; ++i) buffer[i] = At(offset + i);
    return true;
  }
  uint64_t reads = 0;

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

// No real file has more than a few dozen chunks before its sound: the walk
// looks at no more than 65,536 of them (with "fmt ") and refuses the file
// past that at once, however large it is.
TEST(WavHeader, AtMost65536ChunksAreWalkedBeforeTheSound) {
  const std::string data = W().Data();
  const struct {
    uint64_t chunks;  // the empty chunks after "fmt "
    std::string tail;
    bool playable;
  } cases[] = {
      {65535, data, true},
      {65536, data, false},
      {4000000, data, false},
      {(uint64_t{2} << 30) / 8, data, false},  // 2 GB of them
      {65535, "JUNK", false},
  };
  for (const auto& c : cases) {
    TinyChunksSource file(c.chunks, c.tail);
    EXPECT_EQ(WavHeaderIsPlayable(file), c.playable) << c.chunks;
    EXPECT_LE(file.reads, 3u + 65536u) << c.chunks;  // RIFF, fmt's fields, at most 65,537 chunk headers
    TinyChunksSource forMpeg(c.chunks, c.tail);
    EXPECT_EQ(WavIsSafeForMpegDevice(forMpeg), c.playable) << c.chunks;
  }
}

// A file of some bytes at its start and some at tailAt, reads of anything
// in between failing: a file of gigabytes that is never made.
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

// The player reads and seeks in signed 32 bits: sound that starts at 2 GB or
// more, or that claims 2 GB or more, is not given to it, and the walk does
// not look beyond 2 GB for it.
TEST(WavHeader, NothingAtOrPastTwoGigabytesIsPlayed) {
  const W good;
  const uint64_t twoGb = uint64_t{1} << 31;
  const std::string start = good.Riff("") + good.Fmt();
  // A filler chunk from the end of start, so that the tail lands at tailAt.
  auto filled = [&](uint64_t tailAt, const std::string& tail) {
    const uint64_t fillerSize = tailAt - start.size() - 8;
    return SparseSource(start + W::Chunk("JUNK", uint32_t(fillerSize), ""), tailAt, tail);
  };
  const std::string smallData = W::Chunk("data", 8, std::string(8, '\x40'));
  const struct {
    const char* name;
    SparseSource file;
    bool playable;
  } cases[] = {
      {"data of 0x7FFFFFFF bytes", SparseSource(start + W::Chunk("data", 0x7FFFFFFF, ""), 44 + 0x7FFFFFFFull, ""),
       true},
      {"data of 0x80000000 bytes", SparseSource(start + W::Chunk("data", 0x80000000, ""), 44 + 0x80000000ull, ""),
       false},
      {"data of 0xFFFFFFFF bytes in a 5 GB file",
       SparseSource(start + W::Chunk("data", 0xFFFFFFFF, ""), 5 * (uint64_t{1} << 30), ""), false},
      {"data whose sound starts just below 2 GB", filled(twoGb - 16, smallData), true},
      {"data whose sound starts at 2 GB", filled(twoGb - 8, smallData), false},
      {"data placed past 2 GB", filled(twoGb + 1000, smallData), false},
      {"a LIST of 2.5 GB before data", filled(start.size() + 8 + 2500000000ull, smallData), false},
  };
  for (const auto& c : cases) {
    SparseSource file = c.file;
    EXPECT_EQ(WavHeaderIsPlayable(file), c.playable) << c.name;
  }
}

// A file of nothing but zeros after its format, as big as a file gets:
// counts the reads.
class ZerosSource : public WavSource {
 public:
  uint64_t Size() const override { return head_.size() + 4500000000ull; }
  bool ReadAt(uint64_t offset, char* buffer, uint32_t length) override {
    ++reads;
    if (offset + length > Size()) return false;
    for (uint32_t i = 0; i < length; ++i) buffer[i] = offset + i < head_.size() ? head_[offset + i] : '\0';
    return true;
  }
  uint64_t reads = 0;

 private:
  std::string head_ = W().Riff("") + W().Fmt();
};

// Zeros read as empty chunks: the walk ends at its bound of chunks.
TEST(WavHeader, AFileOfZerosEndsTheWalkAtItsBound) {
  ZerosSource zeros;
  EXPECT_FALSE(WavHeaderIsPlayable(zeros));
  EXPECT_LE(zeros.reads, 3u + 65537u);
}

// The MPEG device plays the sound a file holds, whatever its header claims
// of sizes and rates; it breaks only on sound held at or past 2 GB and on
// what the walk refuses.
TEST(WavHeader, TheMpegDeviceTakesAllButSoundPastItsReach) {
  const W good;
  const std::string start = good.Riff("") + good.Fmt();
  const uint64_t twoGb = uint64_t{1} << 31;
  auto string = [](const std::string& bytes) { return SparseSource(bytes, bytes.size(), ""); };
  const struct {
    const char* name;
    SparseSource file;
    bool safe;
  } cases[] = {
      {"good", string(good.Bytes()), true},
      {"streamed, sizes 0xFFFFFFFF",
       string(With([](W& w) { w.riffSize = 0xFFFFFFFF, w.dataSize = 0xFFFFFFFF; })), true},
      {"streamed, sizes 0", string(With([](W& w) { w.riffSize = 0, w.dataSize = 0; })), true},
      {"cut short", string(good.Bytes().substr(0, 30000)), true},
      {"MP3 of variable rate, byte rate 0", string(With([](W& w) { MakeMp3(w), w.byteRate = 0; })), true},
      {"MP3 of 38 bytes a second", string(Mp3(38)), true},
      {"block align 0", string(With([](W& w) { w.blockAlign = 0; })), true},
      {"any chunk ids", string(good.Riff(good.Fmt() + std::string(64, '\0') + W::Chunk("\xa9nam", 2, "ab") +
                                         good.Data())), true},
      {"no data", string(good.Riff(good.Fmt() + W::Chunk("LIST", 4, "INFO"))), false},
      {"no fmt", string(good.Riff(good.Data())), false},
      {"a chunk before data past the end", string(good.Riff(good.Fmt() + W::Chunk("LIST", 9999, "INFO"))), false},
      {"sound held up to 2 GB", SparseSource(start + W::Chunk("data", 0xFFFFFFFF, ""), twoGb, ""), true},
      {"sound held past 2 GB", SparseSource(start + W::Chunk("data", 0xFFFFFFFF, ""), twoGb + 1, ""), false},
      {"data of 0x80000000 bytes held",
       SparseSource(start + W::Chunk("data", 0x80000000, ""), 44 + 0x80000000ull, ""), false},
      {"data placed past 2 GB",
       SparseSource(start + W::Chunk("JUNK", uint32_t(twoGb + 1000 - start.size() - 8), ""), twoGb + 1000,
                    W::Chunk("data", 8, std::string(8, '\x40'))),
       false},
  };
  for (const auto& c : cases) {
    SparseSource file = c.file;
    EXPECT_EQ(WavIsSafeForMpegDevice(file), c.safe) << c.name;
  }
}

}  // namespace
}  // namespace host
