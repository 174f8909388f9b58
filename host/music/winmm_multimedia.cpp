#include "winmm_multimedia.h"

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace host {

int32_t WinmmMultimedia::MciSendString(const char* command, char* reply, uint32_t replyLength) {
  return static_cast<int32_t>(mciSendStringA(command, reply, replyLength, nullptr));
}

bool WinmmMultimedia::MciGetErrorString(int32_t code, char* text, uint32_t textLength) {
  return mciGetErrorStringA(static_cast<MCIERROR>(code), text, textLength) != FALSE;
}

bool WinmmMultimedia::PlayWaveSound(const char* sound, uint32_t flags) {
  return PlaySoundA(sound, nullptr, flags) != FALSE;
}

uint32_t WinmmMultimedia::WaveOutDeviceCount() { return waveOutGetNumDevs(); }

namespace {

// A file read through a buffer of one block: the chunk walk asks for a few
// bytes at a time, and a file may hold millions of chunks.
class BufferedFile : public WavSource {
 public:
  BufferedFile(HANDLE handle, uint64_t size) : handle_(handle), size_(size) {}
  ~BufferedFile() override { CloseHandle(handle_); }
  BufferedFile(const BufferedFile&) = delete;
  BufferedFile& operator=(const BufferedFile&) = delete;

  uint64_t Size() const override { return size_; }

  bool ReadAt(uint64_t offset, char* buffer, uint32_t length) override {
    if (offset > size_ || length > size_ - offset) return false;
    if (offset < block_start_ || offset + length > block_start_ + block_.size()) {
      if (!ReadBlock(offset, std::max(length, kBlockSize))) return false;
    }
    std::memcpy(buffer, block_.data() + (offset - block_start_), length);
    return true;
  }

 private:
  static constexpr uint32_t kBlockSize = 64 * 1024;

  // Up to length bytes from offset, as far as the file goes.
  bool ReadBlock(uint64_t offset, uint32_t length) {
    block_.resize(static_cast<size_t>(std::min<uint64_t>(length, size_ - offset)));
    LARGE_INTEGER at = {};
    at.QuadPart = static_cast<LONGLONG>(offset);
    DWORD read = 0;
    if (!SetFilePointerEx(handle_, at, nullptr, FILE_BEGIN) ||
        !ReadFile(handle_, block_.data(), static_cast<DWORD>(block_.size()), &read, nullptr) ||
        read != block_.size()) {
      block_.clear();
      return false;
    }
    block_start_ = offset;
    return true;
  }

  HANDLE handle_;
  uint64_t size_;
  uint64_t block_start_ = 0;
  std::vector<char> block_;
};

}  // namespace

// By the ANSI name, as the player gets it: a wide name could reach another
// file where the code page folds a character.
std::unique_ptr<WavSource> WinmmMultimedia::OpenSoundFile(const char* path) {
  const HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return nullptr;
  LARGE_INTEGER size = {};
  if (!GetFileSizeEx(file, &size)) {
    CloseHandle(file);
    return nullptr;
  }
  return std::make_unique<BufferedFile>(file, static_cast<uint64_t>(size.QuadPart));
}

}  // namespace host
