// The music module: background music of a saver run, the tracks of an audio
// CD, or one MP3 or WAV file in a loop. The saver form calls the start routines when it loads,
// the two watches from its timers (CD every 200 ms, MP3 every 1000 ms) and
// the stops when it unloads; nothing here has a window or a timer of its own.
// Music that cannot play stays silent and nothing is ever shown.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "multimedia.h"

namespace host {

// The last three characters of a path, upper-cased ("WAV", "MP3", ...): the
// saver run plays a file of type "WAV" or "MP3" only.
std::wstring MusicFileType(const std::wstring& path);

class Zentrope_BGM {
 public:
  // bgmRepeat (the CD track played over and over, 0 for none) and bgmFile
  // (the MP3 or WAV path) are the shared settings, read at every call.
  Zentrope_BGM(Multimedia& device, const int16_t& bgmRepeat, const std::wstring& bgmFile);

  // Sends one command string: 0, the MCI error code, or -1 for an empty
  // command. reply gets the device's reply or the error text.
  int32_t MciSend(const std::wstring& command, std::wstring& reply);
  // The reply of a command, or "Error:" and the code when it failed.
  std::wstring MciQuery(const std::wstring& command);
  // "play <device>", with " from <from>" and " to <to>" when given.
  int32_t MciPlay(const std::wstring& device, const std::wstring& from, const std::wstring& to);

  void CdOpen();
  // One tick of the CD watch: keeps the disc playing, and jumps back to the
  // repeat track whenever another track plays. Switches CdWatchOn off for
  // good when the drive cannot tell its tracks.
  void CdWatch();
  void CdClose();
  // Whether the CD watch is to keep running; the saver form copies it into
  // the enabled state of its CD-watch timer after every tick.
  bool CdWatchOn() const { return cd_watch_on_; }

  // The hidden window that the MPEGVideo device's own window is made a child
  // of, as a handle value; 0 (the default) leaves the device its own window.
  void SetVideoParent(uintptr_t window) { video_parent_ = window; }

  // Opens and plays the file, unless it holds WAV data the device cannot
  // take or another program has it open for writing. A file that holds video gets a window of the
  // device's own, which must never show or take the keyboard from the
  // renderer: it is opened as a child of the video parent.
  void Mp3Start();
  // One tick of the MP3 watch: starts the file again from its beginning
  // whenever it is not playing.
  void Mp3Watch();
  void Mp3Stop();
  bool Mp3IsPlaying();

  // Loops the file, unless there is no wave device, its header is not one
  // the player can safely be given, or another program has it open for
  // writing.
  void WavStart();
  void WavStop();

 private:
  // Sends a command whose reply and result are not used.
  void MciSendIgnoringResult(const std::string& command);
  // The body of a CD-watch tick; false when the watch must stop.
  bool KeepCdPlaying();
  // False for a file in WAV form whose header the device cannot take, or
  // one that another program is writing.
  bool Mp3FileIsSafe(SoundFile& sound);

  Multimedia& device_;
  const int16_t& bgm_repeat_;
  const std::wstring& bgm_file_;

  uintptr_t video_parent_ = 0;
  bool cd_watch_on_ = false;
  // Fixed-length reply buffers: they keep their contents between calls, so
  // a call that fails to fill one leaves the earlier reply in it.
  std::array<char, 256> cd_mode_reply_{};
  std::array<char, 30> mp3_mode_reply_{};
  std::array<char, 512> mci_reply_buffer_{};
  std::array<char, 256> mci_error_buffer_{};
  std::wstring mci_last_reply_;
  // The music file as it was checked, held open from the start of the music
  // to its stop so that nobody can rewrite it under the player.
  std::unique_ptr<WavSource> held_file_;
};

}  // namespace host
