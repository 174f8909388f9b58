// Whether a WAV file may be handed to the system's sound player. The player
// trusts the header: a block align of 0, or a compressed format without the
// fields its decoder divides by, divides by zero; a data size of 0, sound at
// or past 2 GB, a chunk that runs past the end of the file, a block align
// that is not a whole frame or a few hundred channels crashes or hangs it,
// and the host with it. A file that fails here is treated as one that cannot
// be played: it stays silent.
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

// True for a file that begins "RIFF", four bytes of size, "WAVE": a WAV
// file, whatever its name.
bool BeginsAsWav(WavSource& file);

// True for a RIFF/WAVE file whose first "fmt " chunk has usable and
// consistent fields and is followed, below 2 GB, by a "data" chunk that is
// not empty and claims no more bytes than the file holds and less than 2 GB,
// every chunk on the way lying within the file and named by four printable
// characters. Only the chunk headers and the "fmt " fields are read, so
// metadata of any size may come first.
bool WavHeaderIsPlayable(WavSource& file);

}  // namespace host
