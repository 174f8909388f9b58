// The module over the system's own multimedia calls, on a machine with no
// audio-CD drive and no sound card.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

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

TEST(Winmm, ReadsTheStartOfAFileAndItsSize) {
  char folder[MAX_PATH] = {};
  ASSERT_NE(GetTempPathA(MAX_PATH, folder), 0u);
  const std::string path = std::string(folder) + "zentrope-read-start-" + std::to_string(GetCurrentProcessId());
  std::string contents(5000, 'a');
  contents[0] = 'R';
  std::ofstream(path, std::ios::binary) << contents;

  WinmmMultimedia device;
  const std::optional<FileStart> all = device.ReadFileStart(path.c_str(), 8000);
  const std::optional<FileStart> part = device.ReadFileStart(path.c_str(), 100);
  DeleteFileA(path.c_str());
  ASSERT_TRUE(all && part);
  EXPECT_EQ(all->bytes, contents);
  EXPECT_EQ(all->size, 5000u);
  EXPECT_EQ(part->bytes, contents.substr(0, 100));
  EXPECT_EQ(part->size, 5000u);
  EXPECT_FALSE(device.ReadFileStart(path.c_str(), 100));
  EXPECT_FALSE(device.ReadFileStart(folder, 100));  // a folder is no file
}

}  // namespace
}  // namespace host
