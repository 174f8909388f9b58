// The multimedia calls the music makes, and the look at a sound file before
// the player gets it, behind one small interface so that a test can play a
// device from a script (there is no audio-CD drive to test against). Texts
// are in the ANSI code page. A buffer belongs to the caller: a call that does
// not fill it leaves it as it was.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace host {

// The beginning of a file and the size of the whole file.
struct FileStart {
  std::string bytes;
  uint64_t size = 0;
};

class Multimedia {
 public:
  virtual ~Multimedia() = default;

  // mciSendStringA without a callback window: 0 or the MCI error code.
  // reply may be null with replyLength 0 when the reply is not wanted.
  virtual int32_t MciSendString(const char* command, char* reply, uint32_t replyLength) = 0;
  // mciGetErrorStringA: false when no text could be had for the code.
  virtual bool MciGetErrorString(int32_t code, char* text, uint32_t textLength) = 0;
  // PlaySoundA without a module; a null sound stops what is playing.
  virtual bool PlayWaveSound(const char* sound, uint32_t flags) = 0;
  // waveOutGetNumDevs.
  virtual uint32_t WaveOutDeviceCount() = 0;
  // The first bytes (at most limit) of the file the sound-playing call would
  // open by that name; nullopt when it cannot be opened or read.
  virtual std::optional<FileStart> ReadFileStart(const char* path, uint32_t limit) = 0;
};

}  // namespace host
