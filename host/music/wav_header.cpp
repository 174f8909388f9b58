#include "wav_header.h"

#include <algorithm>
#include <cstring>

namespace host {

namespace {

constexpr uint16_t kPcmTag = 1;
constexpr uint16_t kFloatTag = 3;
constexpr uint16_t kExtensibleTag = 0xFFFE;
constexpr uint32_t kFmtFieldsSize = 16;
// With the extension size, valid bits, speaker mask and sub-format GUID.
constexpr uint32_t kExtensibleFmtSize = 40;
constexpr uint16_t kExtensibleExtraSize = 22;
constexpr uint32_t kChunkHeaderSize = 8;
// Where the largest RIFF chunk there can be ends; the file's own chunks all
// lie before it.
constexpr uint64_t kRiffEnd = kChunkHeaderSize + uint64_t{UINT32_MAX};
// As many as the extensible format has speaker positions; far more than
// that crash or hang the player.
constexpr uint16_t kMaxChannels = 18;
// The sub-format GUID of the extensible format is a format tag followed by
// these 14 bytes.
constexpr char kSubFormatTail[] = "\x00\x00\x00\x00\x10\x00\x80\x00\x00\xaa\x00\x38\x9b\x71";

uint16_t Read16(const char* bytes) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8);
}

uint32_t Read32(const char* bytes) {
  return static_cast<uint32_t>(Read16(bytes)) | static_cast<uint32_t>(Read16(bytes + 2)) << 16;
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
};

// fields: the chunk's body, at least kFmtFieldsSize bytes of it.
WavFormat ReadFormat(const char* fields, uint32_t size) {
  WavFormat f = {Read16(fields),      Read16(fields + 2),  Read32(fields + 4), Read32(fields + 8),
                 Read16(fields + 12), Read16(fields + 14), 0,                  false};
  if (f.tag == kExtensibleTag && size >= kExtensibleFmtSize && Read16(fields + 16) >= kExtensibleExtraSize &&
      std::memcmp(fields + 26, kSubFormatTail, sizeof kSubFormatTail - 1) == 0) {
    f.subFormatTag = Read16(fields + 24);
    f.subFormatKnown = true;
  }
  return f;
}

// PCM and float samples have a size of their own, so 0 bits is damage; of a
// compressed format it is the usual value. An extensible format that does
// not say what it carries is taken to be one of the first two.
bool SampleSizeIsFixed(const WavFormat& f) {
  const uint16_t tag = f.tag != kExtensibleTag ? f.tag : f.subFormatKnown ? f.subFormatTag : kPcmTag;
  return tag == kPcmTag || tag == kFloatTag;
}

// PCM must add up exactly; of a compressed format only the fields the
// player sizes its buffers by are known, and none of them may be 0.
bool FormatIsConsistent(const WavFormat& f) {
  if (f.channels == 0 || f.channels > kMaxChannels || f.rate == 0 || f.byteRate == 0 || f.blockAlign == 0) {
    return false;
  }
  if (f.bitsPerSample == 0 && SampleSizeIsFixed(f)) return false;
  if (f.tag != kPcmTag) return true;
  const uint32_t bytesPerSample = (f.bitsPerSample + 7u) / 8u;
  return f.blockAlign == uint32_t{f.channels} * bytesPerSample &&
         f.byteRate == uint64_t{f.rate} * f.blockAlign;
}

// The "fmt " chunk whose body starts at body, size bytes long.
bool FormatChunkIsConsistent(WavSource& file, uint64_t body, uint32_t size) {
  char fields[kExtensibleFmtSize];
  const uint32_t length = std::min(size, kExtensibleFmtSize);
  return file.ReadAt(body, fields, length) && FormatIsConsistent(ReadFormat(fields, length));
}

}  // namespace

bool WavHeaderIsPlayable(WavSource& file) {
  const uint64_t fileSize = file.Size();
  char riff[12];
  if (fileSize < sizeof riff || !file.ReadAt(0, riff, sizeof riff)) return false;
  if (std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) return false;
  // The player works out where the RIFF chunk ends in 32 bits.
  if (Read32(riff + 4) > UINT32_MAX - kChunkHeaderSize) return false;

  // Every step moves on by at least a chunk header, so the walk ends within
  // an eighth of the file's size in steps, however small its chunks.
  const uint64_t walkEnd = std::min(fileSize, kRiffEnd);
  bool formatSeen = false;
  uint64_t at = sizeof riff;  // 64 bits: no chunk size can wrap the walk around
  while (at + kChunkHeaderSize <= walkEnd) {
    char header[kChunkHeaderSize];
    if (!file.ReadAt(at, header, kChunkHeaderSize)) return false;
    const uint32_t size = Read32(header + 4);
    const uint64_t body = at + kChunkHeaderSize;
    if (formatSeen && std::memcmp(header, "data", 4) == 0) {
      // A last chunk cut short plays up to the end of the file. An empty one
      // has nothing to hear, and the player loops on it for ever.
      return size != 0 && size <= fileSize;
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
