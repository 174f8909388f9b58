// Whether the start of a WAV file may be handed to the system's sound
// player. The player trusts the header: a block align of 0 divides by zero,
// and a data size of 0 or near 2 or 4 GB, or a chunk that runs past the end
// of the file, crashes or hangs it, and the host with it. A file that fails here is
// treated as one that cannot be played: it stays silent.
#pragma once

#include <cstdint>
#include <string_view>

namespace host {

// How much of a file's beginning the check looks at; a file whose "fmt "
// and "data" chunk headers lie further in is not played.
constexpr uint32_t kWavHeaderReadLimit = 64 * 1024;

// header: the file's first bytes (all of them, or kWavHeaderReadLimit);
// fileSize: the size of the whole file. True for a RIFF/WAVE file whose
// first "fmt " chunk has non-zero and consistent fields and is followed by a
// "data" chunk that is not empty and claims no more bytes than the file
// holds, every chunk on the way lying within the file.
bool WavHeaderIsPlayable(std::string_view header, uint64_t fileSize);

}  // namespace host
