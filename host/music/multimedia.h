// The multimedia calls the music makes, and the look at a sound file before
// the player gets it, behind one small interface so that a test can play a
// device from a script (there is no audio-CD drive to test against). Texts
// are in the ANSI code page. A buffer belongs to the caller: a call that does
// not fill it leaves it as it was.
#pragma once

#include <cstdint>
#include <memory>

#include "wav_header.h"

namespace host {

// A sound file opened to be read before the player gets it. While it stays
// open no other program can open it for writing, so the player gets the file
// that was read.
struct SoundFile {
  std::unique_ptr<WavSource> source;  // null when the file could not be opened
  // It could not be opened because another program has it open for writing.
  bool beingWritten = false;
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
  // The file the sound-playing call or the MPEGVideo device would open by
  // that name, shared for reading only.
  virtual SoundFile OpenSoundFile(const char* path) = 0;
};

}  // namespace host
