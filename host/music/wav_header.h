// Whether a WAV file may be handed to the system's sound player. The player
// trusts the header: a block align of 0 divides by zero; a data size of 0 or
// near 2 or 4 GB, a chunk that runs past the end of the file, or a few
// hundred channels crashes or hangs it, and the host with it. A file that
// fails here is treated as one that cannot be played: it stays silent.
#pragma once

#include <cstdint>

namespace host {

// The bytes of a file, read where the check asks for them.
class WavSource {
 public:
  virtual ~WavSource() = default;
  // The size of the whole file.
  virtual uint64_t Size() const = 0;
  // The length bytes from offset into buffer; false when not all of them
  // could be read.
  virtual bool ReadAt(uint64_t offset, char* buffer, uint32_t length) = 0;
};

// True for a RIFF/WAVE file whose first "fmt " chunk has non-zero and
// consistent fields and is followed by a "data" chunk that is not empty and
// claims no more bytes than the file holds, every chunk on the way lying
// within the file. Only the chunk headers and the "fmt " fields are read, so
// metadata of any size may come first.
bool WavHeaderIsPlayable(WavSource& file);

}  // namespace host
