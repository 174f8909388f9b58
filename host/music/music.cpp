#include "music.h"

#include <windows.h>
#include <mmsystem.h>

#include <cstring>
#include <optional>

#include "ansi.h"
#include "conversions.h"
#include "wav_header.h"

namespace host {

namespace {

const wchar_t kNoCommandText[] = L"コマンド文字列が指定されていません";
const wchar_t kNoErrorText[] = L"Error (文字列が取れません)";

// Without SND_FILENAME a path could be taken for the name of a system sound;
// without SND_NODEFAULT a damaged file would loop the default sound for the
// whole run instead of staying silent.
constexpr uint32_t kWavLoopFlags = SND_ASYNC | SND_LOOP | SND_FILENAME | SND_NODEFAULT;

// The text of a reply buffer, up to its first zero byte.
template <size_t N>
std::wstring TextOf(const std::array<char, N>& buffer) {
  return rt::FromAnsi(buffer.data(), N);
}

// Mode replies are compared on their first seven characters only.
template <size_t N>
bool ModeIs(const std::array<char, N>& reply, const char (&mode)[8]) {
  static_assert(N >= 7);
  return std::memcmp(reply.data(), mode, 7) == 0;
}

// A failed query gives "Error:" and the code; any reply with the letters
// "ERR" in it, in any case, counts as one.
bool IsFailedQuery(const std::wstring& reply) {
  return rt::UpperCase(reply).find(L"ERR") != std::wstring::npos;
}

// A reply read as a number: blanks around it, an optional sign, digits with
// an optional decimal point. Anything else is no number.
std::optional<double> ReadNumber(const std::wstring& text) {
  size_t i = 0;
  const size_t n = text.size();
  auto skip_blanks = [&] {
    while (i < n && (text[i] == L' ' || text[i] == L'\t')) ++i;
  };
  skip_blanks();
  bool negative = false;
  if (i < n && (text[i] == L'+' || text[i] == L'-')) negative = text[i++] == L'-';
  double value = 0.0;
  double scale = 0.0;  // place value of the next digit after the point
  bool any_digit = false;
  for (; i < n; ++i) {
    const wchar_t c = text[i];
    if (c >= L'0' && c <= L'9') {
      any_digit = true;
      if (scale == 0.0) {
        value = value * 10.0 + (c - L'0');
      } else {
        value += (c - L'0') * scale;
        scale /= 10.0;
      }
    } else if (c == L'.' && scale == 0.0) {
      scale = 0.1;
    } else {
      break;
    }
  }
  skip_blanks();
  if (!any_digit || i != n) return std::nullopt;
  return negative ? -value : value;
}

}  // namespace

std::wstring MusicFileType(const std::wstring& path) {
  return rt::UpperCase(path.size() < 3 ? path : path.substr(path.size() - 3));
}

Zentrope_BGM::Zentrope_BGM(Multimedia& device, const int16_t& bgmRepeat,
                           const std::wstring& bgmFile)
    : device_(device), bgm_repeat_(bgmRepeat), bgm_file_(bgmFile) {}

int32_t Zentrope_BGM::MciSend(const std::wstring& command, std::wstring& reply) {
  if (command.empty()) {
    reply = kNoCommandText;
    return -1;
  }
  const int32_t code = device_.MciSendString(rt::ToAnsi(command).c_str(), mci_reply_buffer_.data(),
                                             static_cast<uint32_t>(mci_reply_buffer_.size()));
  if (code != 0) {
    const bool ok = device_.MciGetErrorString(code, mci_error_buffer_.data(),
                                              static_cast<uint32_t>(mci_error_buffer_.size()));
    reply = ok ? TextOf(mci_error_buffer_) : kNoErrorText;
    return code;
  }
  reply = TextOf(mci_reply_buffer_);
  return 0;
}

std::wstring Zentrope_BGM::MciQuery(const std::wstring& command) {
  const int32_t code = MciSend(command, mci_last_reply_);
  if (code != 0) return L"Error:" + std::to_wstring(code);
  return mci_last_reply_;
}

int32_t Zentrope_BGM::MciPlay(const std::wstring& device, const std::wstring& from,
                              const std::wstring& to) {
  std::wstring command = L"play " + device;
  if (!from.empty()) command += L" from " + from;
  if (!to.empty()) command += L" to " + to;
  return MciSend(command, mci_last_reply_);
}

void Zentrope_BGM::MciSendIgnoringResult(const std::string& command) {
  device_.MciSendString(command.c_str(), nullptr, 0);
}

void Zentrope_BGM::CdOpen() {
  // Nothing plays yet: the first CD-watch tick starts the disc.
  MciSendIgnoringResult("open cdaudio");
  MciSendIgnoringResult("set cdaudio time format tmsf");
}

void Zentrope_BGM::CdWatch() {
  cd_watch_on_ = true;
  // The watch catches its own failures and switches itself off.
  try {
    if (!KeepCdPlaying()) cd_watch_on_ = false;
  } catch (...) {
    cd_watch_on_ = false;
  }
}

bool Zentrope_BGM::KeepCdPlaying() {
  const std::wstring track = MciQuery(L"status cdaudio current track");
  if (IsFailedQuery(track)) return false;
  // Only a drive that can count its tracks is watched; the count is not used.
  if (IsFailedQuery(MciQuery(L"status cdaudio number of tracks"))) return false;

  // The result is not examined: a failed query leaves the last mode read.
  device_.MciSendString("status cdaudio mode", cd_mode_reply_.data(),
                        static_cast<uint32_t>(cd_mode_reply_.size() - 1));
  const bool stopped = ModeIs(cd_mode_reply_, "stopped");

  if (bgm_repeat_ == 0) {
    if (stopped) MciPlay(L"cdaudio", L"", L"");
    return true;
  }
  const std::optional<double> current = ReadNumber(track);
  if (!current) return false;
  if (*current != bgm_repeat_ || stopped) {
    // The position goes from the reply into the play command unchanged, so
    // it is read and written in the same time format.
    const std::wstring position =
        MciQuery(L"status cdaudio position track " + std::to_wstring(bgm_repeat_));
    MciPlay(L"cdaudio", position, L"");
  }
  return true;
}

void Zentrope_BGM::CdClose() {
  MciSendIgnoringResult("stop cdaudio");
  MciSendIgnoringResult("close cdaudio");
}

void Zentrope_BGM::Mp3Start() {
  // The path goes between double quotation marks; one inside it would end
  // the path early and let the rest be read as command words. No Windows
  // path holds that character, so such a setting plays nothing.
  if (bgm_file_.find(L'"') != std::wstring::npos) return;
  const std::string file = rt::ToAnsi(bgm_file_);
  SoundFile sound = device_.OpenSoundFile(file.c_str());
  if (!Mp3FileIsSafe(sound)) return;
  std::string open = "open \"" + file + "\" type MPEGVideo Alias MP3Play";
  if (video_parent_ != 0) open += " style child parent " + std::to_string(video_parent_);
  if (device_.MciSendString(open.c_str(), nullptr, 0) != 0) return;
  held_file_ = std::move(sound.source);
  MciSendIgnoringResult("play MP3Play");
}

// The MPEGVideo device plays WAV data too, whatever the file's name (see
// WavIsSafeForMpegDevice). A file that cannot be read here for another
// reason is left to the device to refuse.
bool Zentrope_BGM::Mp3FileIsSafe(SoundFile& sound) {
  if (!sound.source) return !sound.beingWritten;
  return !BeginsAsWav(*sound.source) || WavIsSafeForMpegDevice(*sound.source);
}

bool Zentrope_BGM::Mp3IsPlaying() {
  // The result is not examined: a failed query leaves the last mode read.
  device_.MciSendString("status MP3Play mode", mp3_mode_reply_.data(),
                        static_cast<uint32_t>(mp3_mode_reply_.size()));
  return ModeIs(mp3_mode_reply_, "playing");
}

void Zentrope_BGM::Mp3Watch() {
  if (Mp3IsPlaying()) return;
  // Paused, stopped or ended: start again from the beginning.
  MciSendIgnoringResult("stop MP3Play");
  MciSendIgnoringResult("play MP3Play from 0");
}

void Zentrope_BGM::Mp3Stop() {
  MciSendIgnoringResult("stop MP3Play");
  MciSendIgnoringResult("close MP3Play");
  held_file_.reset();
}

void Zentrope_BGM::WavStart() {
  if (device_.WaveOutDeviceCount() == 0) return;
  const std::string file = rt::ToAnsi(bgm_file_);
  SoundFile sound = device_.OpenSoundFile(file.c_str());
  if (!sound.source || !WavHeaderIsPlayable(*sound.source)) return;
  held_file_ = std::move(sound.source);
  // Returns at once; the sound repeats until WavStop.
  device_.PlayWaveSound(file.c_str(), kWavLoopFlags);
}

void Zentrope_BGM::WavStop() {
  device_.PlayWaveSound(nullptr, 0);
  held_file_.reset();
}

}  // namespace host
