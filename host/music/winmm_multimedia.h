// The multimedia calls as the system makes them (winmm).
#pragma once

#include "multimedia.h"

namespace host {

class WinmmMultimedia : public Multimedia {
 public:
  int32_t MciSendString(const char* command, char* reply, uint32_t replyLength) override;
  bool MciGetErrorString(int32_t code, char* text, uint32_t textLength) override;
  bool PlayWaveSound(const char* sound, uint32_t flags) override;
  uint32_t WaveOutDeviceCount() override;
  std::unique_ptr<WavSource> OpenSoundFile(const char* path) override;
};

}  // namespace host
