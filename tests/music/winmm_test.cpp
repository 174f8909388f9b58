// The module over the system's own multimedia calls, on a machine with no
// audio-CD drive and no sound card.
#include <gtest/gtest.h>

#include "winmm_multimedia.h"
#include "music.h"

namespace host {
namespace {

TEST(Winmm, FailingCommandGivesSystemErrorText) {
  WinmmMultimedia device;
  int16_t repeat = 0;
  std::wstring file;
  Zentrope_BGM bgm(device, repeat, file);
  std::wstring reply;
  const int32_t code = bgm.MciSend(L"status NoSuchAlias mode", reply);
  EXPECT_NE(code, 0);
  EXPECT_FALSE(reply.empty());
  EXPECT_NE(reply, L"Error (文字列が取れません)");
  EXPECT_EQ(bgm.MciQuery(L"status NoSuchAlias mode"), L"Error:" + std::to_wstring(code));
}

TEST(Winmm, NoDriveSwitchesCdWatchOffAtFirstTick) {
  WinmmMultimedia device;
  int16_t repeat = 2;
  std::wstring file;
  Zentrope_BGM bgm(device, repeat, file);
  bgm.CdOpen();
  bgm.CdWatch();
  EXPECT_FALSE(bgm.CdWatchOn());
}

TEST(Winmm, MissingMp3FileNeverPlays) {
  WinmmMultimedia device;
  int16_t repeat = 0;
  std::wstring file = L"C:\\no such folder\\none.mp3";
  Zentrope_BGM bgm(device, repeat, file);
  bgm.Mp3Start();
  EXPECT_FALSE(bgm.Mp3IsPlaying());
  bgm.Mp3Watch();
  EXPECT_FALSE(bgm.Mp3IsPlaying());
  bgm.Mp3Stop();
}

}  // namespace
}  // namespace host
