// The multimedia calls as the system makes them (winmm). The DLL is loaded
// from the system folder on the first call rather than imported, so that a
// DLL of its name beside the host is never run; where it or one of its
// functions cannot be had, that call fails as the system's call fails, and
// the music stays silent.
#pragma once

#include <memory>

#include "multimedia.h"

namespace host {

class WinmmMultimedia : public Multimedia {
 public:
  // dll_name is the file in the system folder; a test names a missing one.
  explicit WinmmMultimedia(const wchar_t* dll_name = L"winmm.dll");
  ~WinmmMultimedia() override;
  WinmmMultimedia(const WinmmMultimedia&) = delete;
  WinmmMultimedia& operator=(const WinmmMultimedia&) = delete;

  int32_t MciSendString(const char* command, char* reply, uint32_t replyLength) override;
  bool MciGetErrorString(int32_t code, char* text, uint32_t textLength) override;
  bool PlayWaveSound(const char* sound, uint32_t flags) override;
  uint32_t WaveOutDeviceCount() override;
  SoundFile OpenSoundFile(const char* path) override;

 private:
  struct Calls;
  const Calls& Loaded();

  const wchar_t* dll_name_;
  std::unique_ptr<Calls> calls_;  // null until the first call
};

}  // namespace host
