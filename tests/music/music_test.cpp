#include "music.h"

#include <windows.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scripted_multimedia.h"
#include "wav_header.h"

namespace host {
namespace {

using Commands = std::vector<std::string>;

constexpr int32_t kNotOpen = 263;    // a typical MCI error code
constexpr int32_t kOutOfRange = 289;

// A module over a scripted device, with the two settings it reads.
struct Bench {
  ScriptedMultimedia device;
  int16_t repeat = 0;
  std::wstring file;
  Zentrope_BGM bgm{device, repeat, file};
};

TEST(MusicFileType, TheLastThreeLettersUpperCased) {
  const struct {
    const wchar_t* path;
    const wchar_t* type;
  } cases[] = {
      {L"C:\\a.wav", L"WAV"}, {L"C:\\a.WaV", L"WAV"}, {L"C:\\awav", L"WAV"}, {L"b.Mp3", L"MP3"},
      {L"c.mid", L"MID"},     {L"av", L"AV"},         {L"", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(MusicFileType(c.path), c.type) << c.path;
}

// --- command-string helpers ------------------------------------------------

struct SendCase {
  const char* name;
  std::wstring command;
  MciReply reply;
  const char* errorText;  // for the reply's code, null for none
  int32_t code;
  std::wstring replyOut;
  std::vector<SentCommand> sent;
};

TEST(MciSend, RepliesErrorTextsAndFixedTexts) {
  const SendCase cases[] = {
      {"empty command", L"", {}, nullptr, -1, L"コマンド文字列が指定されていません", {}},
      {"reply", L"status cdaudio mode", {0, "playing"}, nullptr, 0, L"playing",
       {{"status cdaudio mode", 512}}},
      {"error text", L"play cdaudio", {kNotOpen, "ignored"}, "The device is not open.", kNotOpen,
       L"The device is not open.", {{"play cdaudio", 512}}},
      {"no error text", L"play cdaudio", {kNotOpen}, nullptr, kNotOpen,
       L"Error (文字列が取れません)", {{"play cdaudio", 512}}},
  };
  for (const SendCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bench b;
    const std::string ansi(c.command.begin(), c.command.end());
    b.device.replies[ansi] = c.reply;
    if (c.errorText) b.device.errorTexts[c.reply.code] = c.errorText;
    std::wstring reply = L"before";
    EXPECT_EQ(b.bgm.MciSend(c.command, reply), c.code);
    EXPECT_EQ(reply, c.replyOut);
    EXPECT_EQ(b.device.sent, c.sent);
  }
}

TEST(MciSend, ReplyBufferKeepsEarlierReplyWhenNotFilled) {
  Bench b;
  b.device.replies["status cdaudio current track"] = {0, "4"};
  b.device.replies["status cdaudio number of tracks"] = {0, "", true};
  std::wstring reply;
  b.bgm.MciSend(L"status cdaudio current track", reply);
  EXPECT_EQ(b.bgm.MciSend(L"status cdaudio number of tracks", reply), 0);
  EXPECT_EQ(reply, L"4");
  // A shorter reply ends at its own zero, not at the end of the longer one.
  b.device.replies["x"] = {0, "12345"};
  b.device.replies["y"] = {0, "67"};
  b.bgm.MciSend(L"x", reply);
  b.bgm.MciSend(L"y", reply);
  EXPECT_EQ(reply, L"67");
}

TEST(MciQuery, ReplyOrErrorAndCode) {
  struct Case {
    std::wstring command;
    MciReply reply;
    std::wstring result;
    size_t sent;
  };
  const Case cases[] = {
      {L"", {}, L"Error:-1", 0},
      {L"status cdaudio current track", {0, "7"}, L"7", 1},
      {L"status cdaudio current track", {kNotOpen}, L"Error:263", 1},
  };
  for (const Case& c : cases) {
    Bench b;
    b.device.replies[std::string(c.command.begin(), c.command.end())] = c.reply;
    b.device.errorTexts[kNotOpen] = "not open";  // the text never reaches the result
    EXPECT_EQ(b.bgm.MciQuery(c.command), c.result);
    EXPECT_EQ(b.device.sent.size(), c.sent);
  }
}

TEST(MciPlay, BuildsPlayCommand) {
  struct Case {
    std::wstring from, to;
    std::string command;
  };
  const Case cases[] = {
      {L"", L"", "play cdaudio"},
      {L"3", L"", "play cdaudio from 3"},
      {L"03:00:00:00", L"04:00:00:00", "play cdaudio from 03:00:00:00 to 04:00:00:00"},
      {L"", L"5", "play cdaudio to 5"},
  };
  for (const Case& c : cases) {
    Bench b;
    b.device.replies[c.command] = {kOutOfRange};
    EXPECT_EQ(b.bgm.MciPlay(L"cdaudio", c.from, c.to), kOutOfRange);
    EXPECT_EQ(b.device.sent, (std::vector<SentCommand>{{c.command, 512}}));
  }
}

// --- audio CD ------------------------------------------------------------

const char kTrack[] = "status cdaudio current track";
const char kCount[] = "status cdaudio number of tracks";
const char kMode[] = "status cdaudio mode";

TEST(Cd, OpenAndCloseSendWithoutReplyBuffer) {
  Bench b;
  b.device.replies["open cdaudio"] = {kNotOpen};
  b.bgm.CdOpen();
  b.bgm.CdClose();
  EXPECT_EQ(b.device.sent, (std::vector<SentCommand>{{"open cdaudio", 0},
                                                     {"set cdaudio time format tmsf", 0},
                                                     {"stop cdaudio", 0},
                                                     {"close cdaudio", 0}}));
}

struct WatchCase {
  const char* name;
  int16_t repeat;
  MciReply track, count, mode;
  MciReply position;  // reply to "status cdaudio position track <repeat>"
  Commands after;     // sent after the three status queries
  bool watchOn;
  size_t queries = 3;  // how many of the three status queries are sent
};

TEST(CdWatch, OneTick) {
  const MciReply stopped{0, "stopped"};
  const MciReply playing{0, "playing"};
  const WatchCase cases[] = {
      {"no repeat, stopped", 0, {0, "1"}, {0, "12"}, stopped, {}, {"play cdaudio"}, true},
      {"no repeat, playing", 0, {0, "5"}, {0, "12"}, playing, {}, {}, true},
      {"no repeat, track not a number", 0, {0, "x"}, {0, "12"}, stopped, {},
       {"play cdaudio"}, true},
      {"mode on its first seven letters", 0, {0, "1"}, {0, "12"}, {0, "stopped!"}, {},
       {"play cdaudio"}, true},
      {"mode shorter than stopped", 0, {0, "1"}, {0, "12"}, {0, "stoppe"}, {}, {}, true},
      {"repeat 3, track 4 playing", 3, {0, "4"}, {0, "12"}, playing, {0, "03:00:00:00"},
       {"status cdaudio position track 3", "play cdaudio from 03:00:00:00"}, true},
      {"repeat 3, track 3 playing", 3, {0, "3"}, {0, "12"}, playing, {}, {}, true},
      {"repeat 3, track 3 read with blanks", 3, {0, " 3 "}, {0, "12"}, playing, {}, {}, true},
      {"repeat 3, track 3 stopped", 3, {0, "3"}, {0, "12"}, stopped, {0, "03:00:00:00"},
       {"status cdaudio position track 3", "play cdaudio from 03:00:00:00"}, true},
      {"repeat beyond the last track", 20, {0, "1"}, {0, "12"}, playing, {kOutOfRange},
       {"status cdaudio position track 20", "play cdaudio from Error:289"}, true},
      {"negative repeat", -2, {0, "1"}, {0, "12"}, playing, {kOutOfRange},
       {"status cdaudio position track -2", "play cdaudio from Error:289"}, true},
      {"track query fails", 3, {kNotOpen}, {0, "12"}, stopped, {}, {}, false, 1},
      {"count query fails", 0, {0, "1"}, {kNotOpen}, stopped, {}, {}, false, 2},
      {"reply with ERR in it", 0, {0, "1"}, {0, "terrible"}, stopped, {}, {}, false, 2},
      {"repeat 3, track not a number", 3, {0, "3a"}, {0, "12"}, stopped, {}, {}, false},
      {"repeat 3, empty track", 3, {0, ""}, {0, "12"}, stopped, {}, {}, false},
  };
  for (const WatchCase& c : cases) {
    SCOPED_TRACE(c.name);
    Bench b;
    b.repeat = c.repeat;
    b.device.replies[kTrack] = c.track;
    b.device.replies[kCount] = c.count;
    b.device.replies[kMode] = c.mode;
    b.device.replies["status cdaudio position track " + std::to_string(c.repeat)] = c.position;
    b.bgm.CdWatch();
    std::vector<SentCommand> expected = {{kTrack, 512}, {kCount, 512}, {kMode, 255}};
    expected.resize(c.queries);
    for (const std::string& cmd : c.after) expected.push_back({cmd, 512});
    EXPECT_EQ(b.device.sent, expected);
    EXPECT_EQ(b.bgm.CdWatchOn(), c.watchOn);
  }
}

TEST(CdWatch, TicksAgainAndAgain) {
  Bench b;
  b.device.replies[kTrack] = {0, "1"};
  b.device.replies[kMode] = {0, "stopped"};
  // Every tick of a stopped disc asks it to play.
  for (int i = 0; i < 3; ++i) b.bgm.CdWatch();
  EXPECT_EQ(b.device.Commands(), (Commands{kTrack, kCount, kMode, "play cdaudio", kTrack, kCount,
                                           kMode, "play cdaudio", kTrack, kCount, kMode,
                                           "play cdaudio"}));

  // A repeat track the disc does not have is tried at every tick.
  Bench beyond;
  beyond.repeat = 20;
  beyond.device.replies[kTrack] = {0, "2"};
  beyond.device.replies[kMode] = {0, "playing"};
  beyond.device.replies["status cdaudio position track 20"] = {kOutOfRange};
  beyond.device.replies["play cdaudio from Error:289"] = {kOutOfRange};
  beyond.bgm.CdWatch();
  beyond.bgm.CdWatch();
  EXPECT_EQ(beyond.device.sent.size(), 10u);
  EXPECT_TRUE(beyond.bgm.CdWatchOn());
}

TEST(CdWatch, FailedModeQueryKeepsTheLastModeRead) {
  Bench b;
  b.device.replies[kTrack] = {0, "1"};
  b.device.replies[kMode] = {0, "stopped"};
  b.bgm.CdWatch();
  b.device.replies[kMode] = {kNotOpen, "playing"};
  b.bgm.CdWatch();
  EXPECT_EQ(b.device.Commands().back(), "play cdaudio");
  EXPECT_EQ(b.device.sent.size(), 8u);
}

// --- MP3 -------------------------------------------------------------------

TEST(Mp3, StartOpensQuotedPathAndPlays) {
  struct Case {
    std::wstring file;
    uintptr_t parent;
    int32_t openCode;
    Commands sent;
  };
  const Case cases[] = {
      // The device's window for a file with video: a child of the hidden parent.
      {L"C:\\My Music\\a b.mp3", 4660, 0,
       {"open \"C:\\My Music\\a b.mp3\" type MPEGVideo Alias MP3Play style child parent 4660",
        "play MP3Play"}},
      {L"C:\\a.mp3", 0, 0, {"open \"C:\\a.mp3\" type MPEGVideo Alias MP3Play", "play MP3Play"}},
      {L"C:\\missing.mp3", 4660, 275,
       {"open \"C:\\missing.mp3\" type MPEGVideo Alias MP3Play style child parent 4660"}},
      // A quotation mark would end the path early: nothing is opened.
      {L"C:\\a.mp3\" alias x wait \"b.mp3", 4660, 0, {}},
  };
  for (const Case& c : cases) {
    Bench b;
    b.file = c.file;
    b.bgm.SetVideoParent(c.parent);
    if (!c.sent.empty()) b.device.replies[c.sent[0]] = {c.openCode};
    b.bgm.Mp3Start();
    EXPECT_EQ(b.device.Commands(), c.sent);
    for (const SentCommand& s : b.device.sent) EXPECT_EQ(s.replyLength, 0u);
  }
}

// The MPEGVideo device plays WAV data whatever the file's name, and takes
// more than the system's sound call: a file that begins as a WAV is refused
// only for what breaks the device.
TEST(Mp3, AFileInWavFormIsCheckedBeforeItIsOpened) {
  using W = WavFixture;
  const std::string open = "open \"C:\\m.mp3\" type MPEGVideo Alias MP3Play";
  auto mp3InWav = [](uint32_t byteRate) {
    W w;
    w.tag = 0x55, w.bitsPerSample = 0, w.blockAlign = 1, w.byteRate = byteRate;
    return w.Bytes();
  };
  const struct {
    const char* name;
    std::optional<std::string> file;
    bool opened;
  } cases[] = {
      {"an MP3", std::string("ID3\x03\0\0\0\0\0\0\xff\xfb\x90\x64", 14), true},
      {"an MP3 in a WAV", mp3InWav(16000), true},
      {"a good WAV", W().Bytes(), true},
      {"a video", "RIFF" + W::Le32(4) + "AVI ", true},
      {"no such file", std::nullopt, true},  // the device refuses it on its own
      {"an MP3 in a WAV of variable rate, byte rate 0", mp3InWav(0), true},
      {"an MP3 in a WAV of 1 byte a second", mp3InWav(1), true},
      {"an MP3 in a WAV of 38 bytes a second", mp3InWav(38), true},
      {"streamed, sizes 0xFFFFFFFF",
       [] { W w; w.riffSize = 0xFFFFFFFF, w.dataSize = 0xFFFFFFFF; return w.Bytes(); }(), true},
      {"streamed, sizes 0", [] { W w; w.riffSize = 0, w.dataSize = 0; return w.Bytes(); }(), true},
      {"WAV data claiming 0x80000000 bytes, cut short", [] { W w; w.dataSize = 0x80000000; return w.Bytes(); }(),
       true},
      {"a block align of 0", [] { W w; w.blockAlign = 0; return w.Bytes(); }(), true},
      {"a WAV of zeros after its format", [] { W w; return w.Riff(w.Fmt() + std::string(64, '\0')); }(), false},
      {"a WAV of 70,000 chunks before its sound",
       [] {
         W w;
         std::string junk;
         for (int i = 0; i < 70000; ++i) junk += W::Chunk("JUNK", 0, "");
         return w.Riff(w.Fmt() + junk + w.Data());
       }(),
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bench b;
    b.file = L"C:\\m.mp3";
    b.device.files["C:\\m.mp3"] = c.file;
    b.bgm.Mp3Start();
    const Commands expected = c.opened ? Commands{open, "play MP3Play"} : Commands{};
    EXPECT_EQ(b.device.Commands(), expected);
  }
}

TEST(Mp3, WatchRestartsFileThatIsNotPlaying) {
  struct Case {
    MciReply mode;
    bool restarted;
  };
  const Case cases[] = {
      {{0, "playing"}, false},
      {{0, "playing and more"}, false},
      {{0, "stopped"}, true},
      {{0, "paused"}, true},
      {{0, "play"}, true},
      {{kNotOpen}, true},  // nothing was ever read: not playing
  };
  for (const Case& c : cases) {
    Bench b;
    b.device.replies["status MP3Play mode"] = c.mode;
    b.bgm.Mp3Watch();
    Commands expected = {"status MP3Play mode"};
    if (c.restarted) expected.insert(expected.end(), {"stop MP3Play", "play MP3Play from 0"});
    EXPECT_EQ(b.device.Commands(), expected);
    EXPECT_EQ(b.device.sent[0].replyLength, 30u);
  }
}

TEST(Mp3, FailedModeQueryKeepsTheLastModeRead) {
  Bench b;
  b.device.replies["status MP3Play mode"] = {0, "playing"};
  EXPECT_TRUE(b.bgm.Mp3IsPlaying());
  b.device.replies["status MP3Play mode"] = {kNotOpen, "stopped"};
  EXPECT_TRUE(b.bgm.Mp3IsPlaying());
  b.device.replies["status MP3Play mode"] = {0, "stopped"};
  EXPECT_FALSE(b.bgm.Mp3IsPlaying());
}

TEST(Mp3, StopStopsAndCloses) {
  Bench b;
  b.bgm.Mp3Stop();
  EXPECT_EQ(b.device.Commands(), (Commands{"stop MP3Play", "close MP3Play"}));
}

// --- WAV -------------------------------------------------------------------

const uint32_t kLoop = SND_ASYNC | SND_LOOP | SND_FILENAME | SND_NODEFAULT;

TEST(Wav, LoopsFileOnlyWithWaveDevice) {
  Bench b;
  b.file = L"C:\\Sounds\\loop.wav";
  b.device.waveOutDevices = 0;
  b.bgm.WavStart();
  EXPECT_TRUE(b.device.played.empty());

  b.device.waveOutDevices = 2;
  b.bgm.WavStart();
  b.bgm.WavStop();
  EXPECT_EQ(b.device.played, (std::vector<PlayedSound>{{"C:\\Sounds\\loop.wav", kLoop},
                                                       {std::nullopt, 0}}));
  EXPECT_TRUE(b.device.sent.empty());
}

// The damaged headers that crash or hang the system's player: nothing is
// played, and the end of the run stops the sound as ever. Good files of
// unusual shape loop: metadata larger than a glance at the file's start would
// take in, before the format or after it, and a compressed format, which has
// no bits per sample.
TEST(Wav, LoopsOnlyAFileThePlayerCanTake) {
  using W = WavFixture;
  const std::string list = W::Chunk("LIST", 100000, "INFO" + std::string(99996, 'i'));
  const struct {
    const char* name;
    std::optional<std::string> file;
    bool plays;
  } cases[] = {
      {"data size 0xFFFFFFFF", [] { W w; w.dataSize = 0xFFFFFFFF; return w.Bytes(); }(), false},
      {"data size 0x80000000", [] { W w; w.dataSize = 0x80000000; return w.Bytes(); }(), false},
      {"block align 0", [] { W w; w.bitsPerSample = 7, w.blockAlign = 0; return w.Bytes(); }(), false},
      {"0 channels", [] { W w; w.channels = 0; return w.Bytes(); }(), false},
      {"PCM of 0 bits", [] { W w; w.bitsPerSample = 0; return w.Bytes(); }(), false},
      {"256 channels", [] { W w; w.channels = 256, w.bitsPerSample = 8, w.blockAlign = 256,
                            w.byteRate = 256 * 22050; return w.Bytes(); }(), false},
      {"empty data", [] { W w; w.dataSize = 0; return w.Bytes(); }(), false},
      {"no fmt", [] { W w; return w.Riff(w.Data()); }(), false},
      {"not a WAV at all", std::string("ID3\x03\0\0\0\0\0\0"), false},
      {"no such file", std::nullopt, false},
      {"data claims more than the file holds", [] { W w; w.dataSize = 3 * 44100; return w.Bytes(); }(), true},
      {"LIST before fmt", [&] { W w; return w.Riff(list + w.Fmt() + w.Data()); }(), true},
      {"LIST between fmt and data", [&] { W w; return w.Riff(w.Fmt() + list + w.Data()); }(), true},
      {"MP3 of 0 bits", [] { W w; w.tag = 0x55, w.bitsPerSample = 0, w.blockAlign = 1, w.byteRate = 16000;
                             return w.Bytes(); }(), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bench b;
    b.file = L"C:\\Sounds\\d.wav";
    b.device.files["C:\\Sounds\\d.wav"] = c.file;
    b.bgm.WavStart();
    b.bgm.WavStop();
    std::vector<PlayedSound> expected = {{std::nullopt, 0}};
    if (c.plays) expected.insert(expected.begin(), {"C:\\Sounds\\d.wav", kLoop});
    EXPECT_EQ(b.device.played, expected);
  }
}

// The header is read from the file the player gets, by its name.
TEST(Wav, HeaderIsReadByThePlayersName) {
  struct Recording : ScriptedMultimedia {
    SoundFile OpenSoundFile(const char* path) override {
      opened.push_back(path);
      return ScriptedMultimedia::OpenSoundFile(path);
    }
    std::vector<std::string> opened;
  } device;
  int16_t repeat = 0;
  std::wstring file = L"C:\\Sounds\\\u97f3.wav";
  Zentrope_BGM bgm(device, repeat, file);
  bgm.WavStart();
  ASSERT_EQ(device.opened.size(), 1u);
  ASSERT_EQ(device.played.size(), 1u);
  EXPECT_EQ(device.played[0], (PlayedSound{device.opened[0], kLoop}));
}

// The file is held open from the check until the music stops, so that no
// writer can change it under the player; one that another program has open
// for writing is not played at all.
TEST(MusicFile, HeldOpenFromTheCheckUntilTheMusicStops) {
  const std::string mp3Open = "open \"C:\\m.mp3\" type MPEGVideo Alias MP3Play";
  const struct {
    const char* name;
    std::string file;
    bool beingWritten;
    bool refusedByDevice;
    bool plays;
  } cases[] = {
      {"WAV", "C:\\m.wav", false, false, true},
      {"WAV being written", "C:\\m.wav", true, false, false},
      {"MP3", "C:\\m.mp3", false, false, true},
      {"MP3 being written", "C:\\m.mp3", true, false, false},
      {"MP3 the device refuses", "C:\\m.mp3", false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Bench b;
    b.file.assign(c.file.begin(), c.file.end());
    const bool mp3 = MusicFileType(b.file) == L"MP3";
    if (c.beingWritten) b.device.beingWritten.push_back(c.file);
    if (c.refusedByDevice) b.device.replies[mp3Open] = {275};
    mp3 ? b.bgm.Mp3Start() : b.bgm.WavStart();
    const bool played = mp3 ? b.device.Commands().size() == 2 : b.device.played.size() == 1;
    EXPECT_EQ(played, c.plays);
    EXPECT_EQ(b.device.openFiles, c.plays ? 1 : 0);
    mp3 ? b.bgm.Mp3Watch() : void();
    EXPECT_EQ(b.device.openFiles, c.plays ? 1 : 0);
    mp3 ? b.bgm.Mp3Stop() : b.bgm.WavStop();
    EXPECT_EQ(b.device.openFiles, 0);
  }
}

}  // namespace
}  // namespace host
