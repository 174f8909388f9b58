// Whether a WAV file may be handed to the system's sound player. The player
// trusts the header: a block align of 0, or a compressed format without the
// fields its decoder divides by, divides by zero; a data size of 0, sound at
// or past 2 GB, a block align that is not a whole frame or a few hundred
// channels crashes or hangs it, and the host with it; millions of chunks
// before the sound keep it busy for seconds. A file that fails here is
// treated as one that cannot be played: it stays silent.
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
// consistent fields and is followed, below 2 GB and within 65,536 chunks, by
// a "data" chunk that is not empty and claims less than 2 GB, every chunk on
// the way lying within the file; the "data" chunk may run past the end of a
// file cut short. Only the chunk headers and the "fmt " fields are read, so
// metadata of any size may come first.
bool WavHeaderIsPlayable(WavSource& file);

// The same walk for the MPEG device, which plays WAV data whatever the
// file's name and takes what the system's sound call does not (streamed
// sizes, byte rates of 0): true when the walk finds the "data" chunk and the
// sound the file holds of it lies below 2 GB.
bool WavIsSafeForMpegDevice(WavSource& file);

}  // namespace host
