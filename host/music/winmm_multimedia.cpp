#include "winmm_multimedia.h"

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "system_dll.h"

namespace host {

// Null for a call the DLL does not offer.
struct WinmmMultimedia::Calls {
  MCIERROR(WINAPI* send_string)(LPCSTR, LPSTR, UINT, HWND) = nullptr;
  BOOL(WINAPI* get_error_string)(MCIERROR, LPSTR, UINT) = nullptr;
  BOOL(WINAPI* play_sound)(LPCSTR, HMODULE, DWORD) = nullptr;
  UINT(WINAPI* wave_out_count)() = nullptr;
};

WinmmMultimedia::WinmmMultimedia(const wchar_t* dll_name) : dll_name_(dll_name) {}

WinmmMultimedia::~WinmmMultimedia() = default;

const WinmmMultimedia::Calls& WinmmMultimedia::Loaded() {
  if (!calls_) {
    calls_ = std::make_unique<Calls>();
    const HMODULE winmm = LoadSystemDll(dll_name_);
    calls_->send_string = SystemDllFunction<decltype(Calls::send_string)>(winmm, "mciSendStringA");
    calls_->get_error_string = SystemDllFunction<decltype(Calls::get_error_string)>(winmm, "mciGetErrorStringA");
    calls_->play_sound = SystemDllFunction<decltype(Calls::play_sound)>(winmm, "PlaySoundA");
    calls_->wave_out_count = SystemDllFunction<decltype(Calls::wave_out_count)>(winmm, "waveOutGetNumDevs");
  }
  return *calls_;
}

// Without the call, as a device whose driver cannot be loaded.
int32_t WinmmMultimedia::MciSendString(const char* command, char* reply, uint32_t replyLength) {
  const auto send_string = Loaded().send_string;
  if (!send_string) return MCIERR_CANNOT_LOAD_DRIVER;
  return static_cast<int32_t>(send_string(command, reply, replyLength, nullptr));
}

bool WinmmMultimedia::MciGetErrorString(int32_t code, char* text, uint32_t textLength) {
  const auto get_error_string = Loaded().get_error_string;
  return get_error_string && get_error_string(static_cast<MCIERROR>(code), text, textLength) != FALSE;
}

bool WinmmMultimedia::PlayWaveSound(const char* sound, uint32_t flags) {
  const auto play_sound = Loaded().play_sound;
  return play_sound && play_sound(sound, nullptr, flags) != FALSE;
}

// Without the call, as a machine with no wave output device.
uint32_t WinmmMultimedia::WaveOutDeviceCount() {
  const auto wave_out_count = Loaded().wave_out_count;
  return wave_out_count ? wave_out_count() : 0;
}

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
// file where the code page folds a character. Shared for reading only: the
// players open it so too, and no writer can change it while it is held.
SoundFile WinmmMultimedia::OpenSoundFile(const char* path) {
  SoundFile opened;
  const HANDLE file =
      CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    opened.beingWritten = GetLastError() == ERROR_SHARING_VIOLATION;
    return opened;
  }
  LARGE_INTEGER size = {};
  if (!GetFileSizeEx(file, &size)) {
    CloseHandle(file);
    return opened;
  }
  opened.source = std::make_unique<BufferedFile>(file, static_cast<uint64_t>(size.QuadPart));
  return opened;
}

}  // namespace host
