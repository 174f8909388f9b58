// The module over the system's own multimedia calls, on a machine with no
// audio-CD drive and no sound card.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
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

// Without the DLL every call fails as the system's fails, and nothing plays.
TEST(Winmm, WithoutTheDllTheMusicIsSilent) {
  WinmmMultimedia device(L"zentrope-no-such-winmm.dll");
  char text[16] = "kept";
  EXPECT_NE(device.MciSendString("open cdaudio", nullptr, 0), 0);
  EXPECT_FALSE(device.MciGetErrorString(263, text, sizeof text));
  EXPECT_STREQ(text, "kept");
  EXPECT_FALSE(device.PlayWaveSound(nullptr, 0));
  EXPECT_EQ(device.WaveOutDeviceCount(), 0u);

  int16_t repeat = 0;
  std::wstring file = L"C:\\windows\\media\\chord.wav";
  Zentrope_BGM bgm(device, repeat, file);
  std::wstring reply;
  EXPECT_NE(bgm.MciSend(L"status cdaudio mode", reply), 0);
  EXPECT_EQ(reply, L"Error (文字列が取れません)");
  bgm.CdOpen();
  bgm.CdWatch();
  EXPECT_FALSE(bgm.CdWatchOn());
  bgm.Mp3Start();
  EXPECT_FALSE(bgm.Mp3IsPlaying());
  bgm.WavStart();
  bgm.WavStop();
}

// Reads across the reader's own blocks, forward and back, up to the end.
TEST(Winmm, ReadsASoundFileAnywhereWithinIt) {
  char folder[MAX_PATH] = {};
  ASSERT_NE(GetTempPathA(MAX_PATH, folder), 0u);
  const std::string path = std::string(folder) + "zentrope-read-at-" + std::to_string(GetCurrentProcessId());
  std::string contents(200000, '\0');
  for (size_t i = 0; i < contents.size(); ++i) contents[i] = static_cast<char>(i * 7 + i / 251);
  std::ofstream(path, std::ios::binary) << contents;

  WinmmMultimedia device;
  std::unique_ptr<WavSource> file = device.OpenSoundFile(path.c_str()).source;
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Size(), contents.size());
  const struct {
    uint64_t offset;
    uint32_t length;
  } reads[] = {{0, 12}, {65530, 12}, {150000, 40}, {10, 8}, {199992, 8}, {65536, 100000}};
  for (const auto& r : reads) {
    std::string bytes(r.length, '\0');
    ASSERT_TRUE(file->ReadAt(r.offset, bytes.data(), r.length)) << r.offset;
    EXPECT_EQ(bytes, contents.substr(r.offset, r.length)) << r.offset;
  }
  char past[8];
  EXPECT_FALSE(file->ReadAt(199996, past, 8));
  EXPECT_FALSE(file->ReadAt(UINT64_MAX - 2, past, 8));
  file.reset();
  DeleteFileA(path.c_str());

  EXPECT_FALSE(device.OpenSoundFile(path.c_str()).source);
  EXPECT_FALSE(device.OpenSoundFile(path.c_str()).beingWritten);
  EXPECT_FALSE(device.OpenSoundFile(folder).source);  // a folder is no file
}

HANDLE OpenToWrite(const std::string& path) {
  return CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

// While the sound file is held, the players can open it to read and nobody
// can open it to write; one already open for writing is not opened.
TEST(Winmm, AHeldSoundFileCannotBeWritten) {
  char folder[MAX_PATH] = {};
  ASSERT_NE(GetTempPathA(MAX_PATH, folder), 0u);
  const std::string path = std::string(folder) + "zentrope-held-" + std::to_string(GetCurrentProcessId());
  std::ofstream(path, std::ios::binary) << "RIFF";
  WinmmMultimedia device;

  SoundFile held = device.OpenSoundFile(path.c_str());
  ASSERT_TRUE(held.source);
  const HANDLE writer = OpenToWrite(path);
  EXPECT_EQ(writer, INVALID_HANDLE_VALUE);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SHARING_VIOLATION));
  if (writer != INVALID_HANDLE_VALUE) CloseHandle(writer);
  // As the sound call's file reader opens it.
  const HANDLE player = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  EXPECT_NE(player, INVALID_HANDLE_VALUE);
  if (player != INVALID_HANDLE_VALUE) CloseHandle(player);
  held.source.reset();

  const HANDLE writing = OpenToWrite(path);
  ASSERT_NE(writing, INVALID_HANDLE_VALUE);
  const SoundFile refused = device.OpenSoundFile(path.c_str());
  EXPECT_FALSE(refused.source);
  EXPECT_TRUE(refused.beingWritten);
  CloseHandle(writing);
  EXPECT_TRUE(device.OpenSoundFile(path.c_str()).source);
  DeleteFileA(path.c_str());
}

}  // namespace
}  // namespace host
