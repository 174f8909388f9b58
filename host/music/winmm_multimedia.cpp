#include "winmm_multimedia.h"

#include <windows.h>
#include <mmsystem.h>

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

}  // namespace host
