#include "wav_header.h"

#include <algorithm>
#include <cstring>

namespace host {

namespace {

constexpr uint16_t kPcmTag = 1;
constexpr uint16_t kMsAdpcmTag = 2;
constexpr uint16_t kFloatTag = 3;
constexpr uint16_t kImaAdpcmTag = 0x11;
constexpr uint16_t kMpegTag = 0x50;
constexpr uint16_t kMp3Tag = 0x55;
constexpr uint16_t kExtensibleTag = 0xFFFE;
constexpr uint32_t kFmtFieldsSize = 16;
// With the extension size and the samples in one block.
constexpr uint32_t kAdpcmFmtSize = 20;
constexpr uint16_t kAdpcmExtraSize = 2;
// With the extension size, valid bits, speaker mask and sub-format GUID.
constexpr uint32_t kExtensibleFmtSize = 40;
constexpr uint16_t kExtensibleExtraSize = 22;
constexpr uint32_t kRiffHeaderSize = 12;
constexpr uint32_t kChunkHeaderSize = 8;
// The player reads and seeks in signed 32 bits: nothing it is to play may
// lie at or beyond 2 GB, and the walk does not look further.
constexpr uint64_t kPlayerReach = uint64_t{1} << 31;
// As many as the extensible format has speaker positions; far more than
// that crash or hang the player.
constexpr uint16_t kMaxChannels = 18;
// The player fills its buffers a third of a second at a time, in whole
// bytes: below 3 bytes a second that third is nothing and the buffer's size
// wraps around. No real format comes anywhere near it.
constexpr uint32_t kMinByteRate = 3;
// An MPEG audio frame holds this many samples; the decoder divides by the
// bytes of one frame.
constexpr uint32_t kMpegFrameSamples = 1152;
// The sub-format GUID of the extensible format is a format tag followed by
// these 14 bytes.
constexpr char kSubFormatTail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71";

uint16_t Read16(const char* bytes) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8);
}

uint32_t Read32(const char* bytes) {
  return static_cast<uint32_t>(Read16(bytes)) | static_cast<uint32_t>(Read16(bytes + 2)) << 16;
}

// A RIFF chunk id is four printable ASCII characters. Anything else is no
// chunk header: zeros, or bytes of sound the walk has strayed into.
bool IsChunkId(const char* id) {
  return std::all_of(id, id + 4, [](char c) { return c >= 0x20 && c <= 0x7E; });
}

// The fields of a "fmt " chunk, as the player reads them.
struct WavFormat {
  uint16_t tag;
  uint16_t channels;
  uint32_t rate;
  uint32_t byteRate;
  uint16_t blockAlign;
  uint16_t bitsPerSample;
  // Of the extensible format, the tag of what it carries, when it says.
  uint16_t subFormatTag;
  bool subFormatKnown;
  // Of the ADPCM formats, the samples in one block, when the chunk has
  // its extension.
  uint16_t samplesPerBlock;
  bool adpcmExtensionPresent;
};

// fields: the chunk's body, at least kFmtFieldsSize bytes of it.
WavFormat ReadFormat(const char* fields, uint32_t size) {
  WavFormat f = {Read16(fields),      Read16(fields + 2),  Read32(fields + 4), Read32(fields + 8),
                 Read16(fields + 12), Read16(fields + 14), 0,                  false,
                 0,                   false};
  if (f.tag == kExtensibleTag && size >= kExtensibleFmtSize && Read16(fields + 16) >= kExtensibleExtraSize &&
      std::memcmp(fields + 26, kSubFormatTail, sizeof kSubFormatTail - 1) == 0) {
    f.subFormatTag = Read16(fields + 24);
    f.subFormatKnown = true;
  }
  if (size >= kAdpcmFmtSize && Read16(fields + 16) >= kAdpcmExtraSize) {
    f.samplesPerBlock = Read16(fields + 18);
    f.adpcmExtensionPresent = true;
  }
  return f;
}

// What the samples are: the tag, or of the extensible format the tag of
// what it carries. One that does not say is taken to carry PCM.
uint16_t CarriedTag(const WavFormat& f) {
  if (f.tag != kExtensibleTag) return f.tag;
  return f.subFormatKnown ? f.subFormatTag : kPcmTag;
}

// PCM and float samples have a size of their own, so their fields must add
// up as for PCM; of a compressed format 0 bits is the usual value.
bool SampleSizeIsFixed(const WavFormat& f) {
  const uint16_t tag = CarriedTag(f);
  return tag == kPcmTag || tag == kFloatTag;
}

bool FixedSizeFieldsAddUp(const WavFormat& f) {
  if (f.bitsPerSample == 0) return false;
  const uint32_t bytesPerSample = (f.bitsPerSample + 7u) / 8u;
  return f.blockAlign == uint32_t{f.channels} * bytesPerSample &&
         f.byteRate == uint64_t{f.rate} * f.blockAlign;
}

// The ADPCM decoders take the samples in a block from the format's
// extension, read whether it is there or not, and divide by them.
bool AdpcmFieldsAreUsable(const WavFormat& f) {
  if (f.tag != kMsAdpcmTag && f.tag != kImaAdpcmTag) return true;
  return f.adpcmExtensionPresent && f.samplesPerBlock != 0;
}

// The MPEG decoder divides by the bytes of one frame, byte rate x 1152 /
// rate worked out in 32 bits: it must come to at least one.
bool MpegFieldsAreUsable(const WavFormat& f) {
  const uint16_t tag = CarriedTag(f);
  if (tag != kMpegTag && tag != kMp3Tag) return true;
  const uint64_t product = uint64_t{f.byteRate} * kMpegFrameSamples;
  return product <= UINT32_MAX && product >= f.rate;
}

// Of every format, the fields the player sizes its buffers by must be
// usable: none of them 0, and for a format whose samples have a fixed size,
// all of them adding up.
bool FormatIsConsistent(const WavFormat& f) {
  if (f.channels == 0 || f.channels > kMaxChannels || f.rate == 0 || f.byteRate < kMinByteRate ||
      f.blockAlign == 0) {
    return false;
  }
  if (SampleSizeIsFixed(f) && !FixedSizeFieldsAddUp(f)) return false;
  return AdpcmFieldsAreUsable(f) && MpegFieldsAreUsable(f);
}

// The "fmt " chunk whose body starts at body, size bytes long.
bool FormatChunkIsConsistent(WavSource& file, uint64_t body, uint32_t size) {
  char fields[kExtensibleFmtSize];
  const uint32_t length = std::min(size, kExtensibleFmtSize);
  return file.ReadAt(body, fields, length) && FormatIsConsistent(ReadFormat(fields, length));
}

// The file's first bytes into riff: false unless they are "RIFF", a size
// and "WAVE".
bool ReadRiffHeader(WavSource& file, char (&riff)[kRiffHeaderSize]) {
  return file.Size() >= kRiffHeaderSize && file.ReadAt(0, riff, kRiffHeaderSize) &&
         std::memcmp(riff, "RIFF", 4) == 0 && std::memcmp(riff + 8, "WAVE", 4) == 0;
}

}  // namespace

bool BeginsAsWav(WavSource& file) {
  char riff[kRiffHeaderSize];
  return ReadRiffHeader(file, riff);
}

bool WavHeaderIsPlayable(WavSource& file) {
  const uint64_t fileSize = file.Size();
  char riff[kRiffHeaderSize];
  if (!ReadRiffHeader(file, riff)) return false;
  // The player works out where the RIFF chunk ends in 32 bits.
  if (Read32(riff + 4) > UINT32_MAX - kChunkHeaderSize) return false;

  // Every step moves on by at least a chunk header, so the walk ends within
  // an eighth of 2 GB in steps, however small the chunks.
  bool formatSeen = false;
  uint64_t at = kRiffHeaderSize;  // 64 bits: no chunk size can wrap the walk around
  while (at + kChunkHeaderSize <= fileSize && at + kChunkHeaderSize < kPlayerReach) {
    char header[kChunkHeaderSize];
    if (!file.ReadAt(at, header, kChunkHeaderSize) || !IsChunkId(header)) return false;
    const uint32_t size = Read32(header + 4);
    const uint64_t body = at + kChunkHeaderSize;
    if (formatSeen && std::memcmp(header, "data", 4) == 0) {
      // A last chunk cut short plays up to the end of the file. An empty one
      // has nothing to hear, and the player loops on it for ever.
      return size != 0 && size <= fileSize && size < kPlayerReach;
    }
    if (!formatSeen && std::memcmp(header, "fmt ", 4) == 0) {
      if (size < kFmtFieldsSize || body + size > fileSize) return false;
      if (!FormatChunkIsConsistent(file, body, size)) return false;
      formatSeen = true;
    }
    // Chunks are padded to an even size. One that runs past the end of the
    // file leaves no chunk after it to find.
    const uint64_t next = body + size + (size & 1u);
    if (next > fileSize) return false;
    at = next;
  }
  return false;
}

}  // namespace host
