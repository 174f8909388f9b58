#include "winmm_multimedia.h"

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>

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

// Closes a file handle when it goes.
struct FileHandle {
  explicit FileHandle(HANDLE h) : handle(h) {}
  ~FileHandle() {
    if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  HANDLE handle;
};

}  // namespace

// By the ANSI name, as the player gets it: a wide name could reach another
// file where the code page folds a character.
std::optional<FileStart> WinmmMultimedia::ReadFileStart(const char* path, uint32_t limit) {
  const FileHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.handle == INVALID_HANDLE_VALUE) return std::nullopt;
  LARGE_INTEGER size = {};
  if (!GetFileSizeEx(file.handle, &size)) return std::nullopt;
  FileStart start;
  start.size = static_cast<uint64_t>(size.QuadPart);
  start.bytes.resize(static_cast<size_t>(std::min<uint64_t>(start.size, limit)));
  DWORD read = 0;
  if (!start.bytes.empty() &&
      !ReadFile(file.handle, start.bytes.data(), static_cast<DWORD>(start.bytes.size()), &read, nullptr)) {
    return std::nullopt;
  }
  start.bytes.resize(read);
  return start;
}

}  // namespace host
