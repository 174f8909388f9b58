#include "wav_header.h"

namespace host {

namespace {

constexpr uint16_t kPcmTag = 1;
constexpr uint32_t kFmtFieldsSize = 16;
constexpr uint32_t kChunkHeaderSize = 8;

uint16_t Read16(std::string_view bytes, uint64_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8);
}

uint32_t Read32(std::string_view bytes, uint64_t at) {
  return static_cast<uint32_t>(Read16(bytes, at)) | static_cast<uint32_t>(Read16(bytes, at + 2)) << 16;
}

// The fields of a "fmt " chunk, as the player reads them.
struct WavFormat {
  uint16_t tag;
  uint16_t channels;
  uint32_t rate;
  uint32_t byteRate;
  uint16_t blockAlign;
  uint16_t bitsPerSample;
};

WavFormat ReadFormat(std::string_view bytes, uint64_t at) {
  return {Read16(bytes, at),     Read16(bytes, at + 2),  Read32(bytes, at + 4),
          Read32(bytes, at + 8), Read16(bytes, at + 12), Read16(bytes, at + 14)};
}

// PCM must add up exactly; of a compressed format only the fields the
// player sizes its buffers by are known, and none of them may be 0.
bool FormatIsConsistent(const WavFormat& f) {
  if (f.channels == 0 || f.rate == 0 || f.byteRate == 0 || f.blockAlign == 0 || f.bitsPerSample == 0) {
    return false;
  }
  if (f.tag != kPcmTag) return true;
  const uint32_t bytesPerSample = (f.bitsPerSample + 7u) / 8u;
  return f.blockAlign == uint32_t{f.channels} * bytesPerSample &&
         f.byteRate == uint64_t{f.rate} * f.blockAlign;
}

}  // namespace

bool WavHeaderIsPlayable(std::string_view header, uint64_t fileSize) {
  if (header.size() < 12 || header.substr(0, 4) != "RIFF" || header.substr(8, 4) != "WAVE") return false;
  // The player works out where the RIFF chunk ends in 32 bits.
  if (Read32(header, 4) > UINT32_MAX - kChunkHeaderSize) return false;

  bool formatSeen = false;
  uint64_t at = 12;  // 64 bits: no chunk size can wrap the walk around
  while (at + kChunkHeaderSize <= header.size()) {
    const std::string_view id = header.substr(at, 4);
    const uint32_t size = Read32(header, at + 4);
    const uint64_t body = at + kChunkHeaderSize;
    if (formatSeen && id == "data") {
      // A last chunk cut short plays up to the end of the file. An empty one
      // has nothing to hear, and the player loops on it for ever.
      return size != 0 && size <= fileSize;
    }
    if (!formatSeen && id == "fmt ") {
      if (size < kFmtFieldsSize || body + size > fileSize || body + kFmtFieldsSize > header.size()) return false;
      if (!FormatIsConsistent(ReadFormat(header, body))) return false;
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
