// WAV files as common tools write them (made by make_tool_wavs.py at build
// time), read as the host reads them: each one must get through the check of
// the player it goes to by its name.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "music.h"
#include "wav_header.h"
#include "winmm_multimedia.h"

namespace host {
namespace {

TEST(WavHeader, FilesCommonToolsWriteArePlayable) {
  const std::string folder = ZENTROPE_TOOL_WAVS;
  std::ifstream list(folder + "/made.txt");
  std::vector<std::string> names;
  for (std::string name; std::getline(list, name);) names.push_back(name);
  ASSERT_FALSE(names.empty()) << "no files listed in " << folder << "/made.txt";

  WinmmMultimedia device;
  for (const std::string& name : names) {
    const std::string path = folder + "/" + name;
    SoundFile file = device.OpenSoundFile(path.c_str());
    ASSERT_TRUE(file.source) << name;
    if (MusicFileType(std::wstring(name.begin(), name.end())) == L"MP3") {
      EXPECT_TRUE(BeginsAsWav(*file.source) && WavIsSafeForMpegDevice(*file.source)) << name;
    } else {
      EXPECT_TRUE(WavHeaderIsPlayable(*file.source)) << name;
    }
  }
}

}  // namespace
}  // namespace host
