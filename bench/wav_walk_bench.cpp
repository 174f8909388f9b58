// How long the WAV check takes over a file made of the smallest chunks there
// are: "fmt ", then empty chunks of 8 bytes each, then a short "data",
// written to a temporary file and read as the host reads it. The most a
// playable file may have (65,535 after "fmt ") is the longest walk; a file of
// more is refused once the walk has passed that many, however large it is.
//   wav_walk_bench [chunks...]   (default 65535 65536 1000000 10000000 100000000)
#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "seconds_now.h"
#include "wav_header.h"
#include "winmm_multimedia.h"

namespace {

constexpr int kRepeats = 3;  // the best of these is shown

std::string Le32(uint32_t v) {
  return {char(v & 0xFF), char(v >> 8 & 0xFF), char(v >> 16 & 0xFF), char(v >> 24)};
}

// False when the file cannot be written whole.
bool WriteTinyChunks(const std::string& path, uint64_t chunks) {
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                  nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  // 16-bit mono PCM at 22050 Hz.
  const std::string fmt = "fmt " + Le32(16) + std::string("\x01\x00\x01\x00", 4) + Le32(22050) + Le32(44100) +
                          std::string("\x02\x00\x10\x00", 4);
  const std::string data = "data" + Le32(4) + std::string(4, '\0');
  const uint64_t size = 12 + fmt.size() + 8 * chunks + data.size();
  std::string head = "RIFF" + Le32(static_cast<uint32_t>(size - 8)) + "WAVE" + fmt;
  std::string block;
  for (int i = 0; i < 65536; ++i) block += std::string("JUNK\0\0\0\0", 8);
  bool ok = true;
  auto write = [&](const std::string& bytes, size_t length) {
    DWORD written = 0;
    ok = ok && WriteFile(file, bytes.data(), static_cast<DWORD>(length), &written, nullptr) && written == length;
  };
  write(head, head.size());
  for (uint64_t left = chunks; left > 0 && ok;) {
    const uint64_t n = left < 65536 ? left : 65536;
    write(block, static_cast<size_t>(8 * n));
    left -= n;
  }
  write(data, data.size());
  CloseHandle(file);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<uint64_t> counts;
  for (int i = 1; i < argc; ++i) counts.push_back(std::strtoull(argv[i], nullptr, 10));
  if (counts.empty()) counts = {65535, 65536, 1000000, 10000000, 100000000};

  char folder[MAX_PATH] = {};
  if (GetTempPathA(MAX_PATH, folder) == 0) return 1;
  const std::string path = std::string(folder) + "zentrope-wav-walk-bench.wav";
  host::WinmmMultimedia device;
  std::printf("WAV check over files of 8-byte chunks (best of %d, file in the page cache)\n", kRepeats);
  for (const uint64_t chunks : counts) {
    if (!WriteTinyChunks(path, chunks)) {
      std::printf("%10llu chunks: cannot write the file\n", static_cast<unsigned long long>(chunks));
      continue;
    }
    double best = 1e9;
    bool playable = false;
    for (int r = 0; r < kRepeats; ++r) {
      const double start = SecondsNow();
      const auto file = device.OpenSoundFile(path.c_str()).source;
      playable = file && host::WavHeaderIsPlayable(*file);
      const double seconds = SecondsNow() - start;
      if (seconds < best) best = seconds;
    }
    std::printf("%10llu chunks, %7.1f MB: %8.4f s, %s\n", static_cast<unsigned long long>(chunks),
                8.0 * chunks / 1e6, best, playable ? "playable" : "NOT playable");
  }
  DeleteFileA(path.c_str());
  return 0;
}
