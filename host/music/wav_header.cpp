#include "wav_header.h"

#include <algorithm>
#include <cstring>
#include <optional>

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
// No real file has more than a few dozen chunks before its sound; a file of
// millions of tiny chunks (or of zeros, which read as empty chunks) would
// keep the walk, and the player after it, busy for seconds.
constexpr uint32_t kMaxChunksBeforeSound = 65536;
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

// PCM and float samples have a size of their own, so a block must be one
// whole frame of them; of a compressed format 0 bits is the usual value.
bool SampleSizeIsFixed(const WavFormat& f) {
  const uint16_t tag = CarriedTag(f);
  return tag == kPcmTag || tag == kFloatTag;
}

// The player sizes plain PCM by its byte rate and block align both, so they
// must agree; of float and the extensible form it goes by the block align,
// and common tools write byte rates that are off.
bool FixedSizeFieldsAddUp(const WavFormat& f) {
  if (f.bitsPerSample == 0) return false;
  const uint32_t bytesPerSample = (f.bitsPerSample + 7u) / 8u;
  if (f.blockAlign != uint32_t{f.channels} * bytesPerSample) return false;
  return f.tag != kPcmTag || f.byteRate == uint64_t{f.rate} * f.blockAlign;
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

// Where the sound of a file lies: the body of its "data" chunk and the size
// that chunk claims.
struct SoundChunk {
  uint64_t body;
  uint32_t size;
};

// Walks the chunks after the RIFF header to the first "data" after the first
// "fmt ", within the player's reach and at most kMaxChunksBeforeSound
// chunks; nothing when there is none, or when a chunk on the way runs past
// the end of the file, or when checkFormat and the format's fields are not
// usable. Any four bytes name a chunk: the player skips every chunk by its
// size, whatever its name.
std::optional<SoundChunk> WalkToSound(WavSource& file, bool checkFormat) {
  const uint64_t fileSize = file.Size();
  bool formatSeen = false;
  uint64_t at = kRiffHeaderSize;  // 64 bits: no chunk size can wrap the walk around
  for (uint32_t walked = 0; walked <= kMaxChunksBeforeSound; ++walked) {
    if (at + kChunkHeaderSize > fileSize || at + kChunkHeaderSize >= kPlayerReach) return std::nullopt;
    char header[kChunkHeaderSize];
    if (!file.ReadAt(at, header, kChunkHeaderSize)) return std::nullopt;
    const uint32_t size = Read32(header + 4);
    const uint64_t body = at + kChunkHeaderSize;
    if (formatSeen && std::memcmp(header, "data", 4) == 0) return SoundChunk{body, size};
    if (!formatSeen && std::memcmp(header, "fmt ", 4) == 0) {
      if (size < kFmtFieldsSize || body + size > fileSize) return std::nullopt;
      if (checkFormat && !FormatChunkIsConsistent(file, body, size)) return std::nullopt;
      formatSeen = true;
    }
    // Chunks are padded to an even size. One that runs past the end of the
    // file leaves no chunk after it to find.
    const uint64_t next = body + size + (size & 1u);
    if (next > fileSize) return std::nullopt;
    at = next;
  }
  return std::nullopt;
}

}  // namespace

bool BeginsAsWav(WavSource& file) {
  char riff[kRiffHeaderSize];
  return ReadRiffHeader(file, riff);
}

bool WavHeaderIsPlayable(WavSource& file) {
  char riff[kRiffHeaderSize];
  if (!ReadRiffHeader(file, riff)) return false;
  // The player works out where the RIFF chunk ends in 32 bits.
  if (Read32(riff + 4) > UINT32_MAX - kChunkHeaderSize) return false;
  const std::optional<SoundChunk> sound = WalkToSound(file, true);
  // A last chunk cut short plays up to the end of the file (a download cut
  // short). An empty one has nothing to hear, and the player loops on it for
  // ever; one that claims 2 GB or more is past the player's reach.
  return sound && sound->size != 0 && sound->size < kPlayerReach;
}

bool WavIsSafeForMpegDevice(WavSource& file) {
  if (!BeginsAsWav(file)) return false;
  const std::optional<SoundChunk> sound = WalkToSound(file, false);
  if (!sound) return false;
  // The device takes streamed sizes (0 or all ones) and odd fields, and plays
  // what the file holds; it breaks only on sound held at or past 2 GB.
  const uint64_t held = std::min<uint64_t>(sound->size, file.Size() - sound->body);
  return sound->body + held <= kPlayerReach;
}

}  // namespace host
