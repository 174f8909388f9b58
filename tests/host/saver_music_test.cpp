// Whole saver runs with the music module over a scripted device: what the
// run's start, watches and end send, in order.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saver_form.h"
#include "saver_run_test.h"

namespace host {
namespace {

using Commands = std::vector<std::string>;
using SaverMusicRun = SaverRunTest;

// The MP3 open command of a run of `form`, while it is loaded: the device's
// window is a child of the hidden form.
std::string OpenMp3(const std::string& path, const Zentrope_S& form) {
  return "open \"" + path + "\" type MPEGVideo Alias MP3Play style child parent " +
         std::to_string(reinterpret_cast<uintptr_t>(form.hWnd()));
}

// The commands sent, then the sounds played ("sound <path>" or "sound off").
Commands SentAndPlayed(const ScriptedMultimedia& device) {
  Commands out = device.Commands();
  for (const PlayedSound& p : device.played) out.push_back(p.sound ? "sound " + *p.sound : "sound off");
  return out;
}

TEST_F(SaverMusicRun, MusicStartsByKindAndFileTypeAndStopsAtTheEnd) {
  const std::string open_mp3 = "open mp3";  // stands for OpenMp3 of the case's form
  const struct {
    int kind;
    const wchar_t* file;
    Commands at_load;
    Commands whole_run;  // without the MP3 watch's mode queries
  } cases[] = {
      {0, L"", {}, {}},
      {2, L"C:\\m\\loop.WaV", {"sound C:\\m\\loop.WaV"}, {"sound C:\\m\\loop.WaV", "sound off"}},
      {2, L"C:\\m\\loopwav", {"sound C:\\m\\loopwav"}, {"sound C:\\m\\loopwav", "sound off"}},
      {2, L"C:\\m\\song.mp3", {open_mp3, "play MP3Play"},
       {open_mp3, "play MP3Play", "stop MP3Play", "close MP3Play"}},
      {2, L"C:\\m\\tune.mid", {}, {}},
      {3, L"C:\\m\\loop.wav", {}, {}},
  };
  device_.replies["status MP3Play mode"] = {0, "playing"};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << testing::PrintToString(std::wstring(c.file)));
    rt::ResetProcessEnding();
    device_.sent.clear();
    device_.played.clear();
    settings_.BgmKind = static_cast<int16_t>(c.kind);
    settings_.BgmFile = c.file;
    Zentrope_S form(settings_, device_, cursor_, Options());
    Load(form);
    Commands at_load = c.at_load, whole_run = c.whole_run;
    for (Commands* commands : {&at_load, &whole_run})
      for (std::string& s : *commands)
        if (s == open_mp3) s = OpenMp3("C:\\m\\song.mp3", form);
    EXPECT_EQ(SentAndPlayed(device_), at_load);
    const bool mp3 = !c.at_load.empty() && c.at_load[0] == open_mp3;
    EXPECT_EQ(form.Timer1.Enabled(), mp3);
    RunFor(form, 1100);
    ASSERT_FALSE(form.Loaded());
    Commands run;
    for (const std::string& s : SentAndPlayed(device_))
      if (s != "status MP3Play mode") run.push_back(s);
    EXPECT_EQ(run, whole_run);
    if (mp3) {
      EXPECT_GE(device_.Commands().size(), whole_run.size() + 1);  // watched at least once
    }
  }
}

TEST_F(SaverMusicRun, CdWithoutDriveSendsNothingAfterTheFirstTick) {
  settings_.BgmKind = 1;
  device_.replies["status cdaudio current track"] = {275};
  Zentrope_S form(settings_, device_, cursor_, Options());
  Load(form);
  EXPECT_TRUE(form.Timer2.Enabled());
  RunFor(form, 700);
  ASSERT_FALSE(form.Loaded());
  EXPECT_EQ(device_.Commands(),
            (Commands{"open cdaudio", "set cdaudio time format tmsf", "status cdaudio current track"}));
}

TEST_F(SaverMusicRun, CdIsWatchedUntilTheEndAndThenStoppedAndClosed) {
  settings_.BgmKind = 1;
  settings_.BgmRepeat = 2;
  device_.replies["status cdaudio current track"] = {0, "2"};
  device_.replies["status cdaudio mode"] = {0, "playing"};
  Zentrope_S form(settings_, device_, cursor_, Options());
  Load(form);
  RunFor(form, 700);
  ASSERT_FALSE(form.Loaded());
  const Commands sent = device_.Commands();
  ASSERT_GE(sent.size(), 2u + 3 * 3 + 2);  // every 200 ms
  EXPECT_EQ(Commands(sent.begin(), sent.begin() + 2),
            (Commands{"open cdaudio", "set cdaudio time format tmsf"}));
  EXPECT_EQ(Commands(sent.end() - 2, sent.end()), (Commands{"stop cdaudio", "close cdaudio"}));
  EXPECT_EQ((sent.size() - 4) % 3, 0u);  // whole ticks of three status queries
}

TEST_F(SaverMusicRun, Mp3IsOpenedWatchedAndClosed) {
  settings_.BgmKind = 2;
  settings_.BgmFile = L"C:\\Music\\song.MP3";
  device_.replies["status MP3Play mode"] = {0, "stopped"};
  Zentrope_S form(settings_, device_, cursor_, Options());
  Load(form);
  const std::string open = OpenMp3("C:\\Music\\song.MP3", form);
  RunFor(form, 1300);
  ASSERT_FALSE(form.Loaded());
  EXPECT_EQ(device_.Commands(),
            (Commands{open, "play MP3Play",
                      "status MP3Play mode", "stop MP3Play", "play MP3Play from 0", "stop MP3Play",
                      "close MP3Play"}));
}

TEST_F(SaverMusicRun, WavLoopsUntilTheEnd) {
  settings_.BgmKind = 2;
  settings_.BgmFile = L"C:\\Music\\loop.wav";
  Zentrope_S form(settings_, device_, cursor_, Options());
  Load(form);
  RunFor(form, 600);
  ASSERT_FALSE(form.Loaded());
  ASSERT_EQ(device_.played.size(), 2u);
  EXPECT_EQ(device_.played[0].sound, "C:\\Music\\loop.wav");
  EXPECT_EQ(device_.played[1], (PlayedSound{std::nullopt, 0}));
  EXPECT_TRUE(device_.sent.empty());
}

TEST_F(SaverMusicRun, ACloseRequestEndsTheRunAsTheWatchWould) {
  settings_.BgmKind = 2;
  settings_.BgmFile = L"C:\\m\\song.mp3";
  Zentrope_S form(settings_, device_, cursor_, Options());
  Load(form);
  const std::string open = OpenMp3("C:\\m\\song.mp3", form);
  renderer_.OpenWindow();
  RunUntilEnded(form, 300);
  PostMessageW(form.hWnd(), WM_CLOSE, 0, 0);
  EXPECT_LE(RunUntilEnded(form, 2000), 200u);
  EXPECT_EQ(ends_, 1);
  EXPECT_EQ(device_.Commands(), (Commands{open, "play MP3Play", "stop MP3Play", "close MP3Play"}));
}

}  // namespace
}  // namespace host
