#include "settings_store.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "ansi.h"

namespace {

const wchar_t kProgramFolder[] = L"C:\\prog";

std::wstring Replace(std::wstring text, const std::wstring& from, const std::wstring& to) {
  for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
}

std::string ReadBytes(const std::wstring& path) {
  std::string bytes;
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return bytes;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  CloseHandle(file);
  return bytes;
}

// A folder of its own for each test process, with the files the cases name.
class SettingsStore : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    dir_ = std::wstring(temp) + L"zt-settings-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(dir_.c_str(), nullptr);
    ini_ = dir_ + L"\\3D_Zentrope.ini";
    mp3_ = dir_ + L"\\song.mp3";
    WriteBytes(mp3_, "ID3");
    gone_ = dir_ + L"\\deleted.wav";
    WriteBytes(gone_, "RIFF");
    DeleteFileW(gone_.c_str());
    root_ = L"C:\\zt-root-" + std::to_wstring(GetCurrentProcessId()) + L".mp3";
    WriteBytes(root_, "ID3");
    // A file whose full path is exactly 255 characters long.
    long_ = dir_ + L"\\" + std::wstring(255 - dir_.size() - 5, L'n') + L".mp3";
    WriteBytes(long_, "ID3");
  }
  void TearDown() override {
    for (const std::wstring& file : {ini_, mp3_, root_, long_}) DeleteFileW(file.c_str());
    RemoveDirectoryW(dir_.c_str());
  }

  // Writes the INI text in the ANSI code page, as the system's own calls do.
  void WriteIni(const std::wstring& text) { WriteBytes(ini_, rt::ToAnsi(Expand(text))); }

  std::wstring Expand(std::wstring text) const {
    text = Replace(text, L"{mp3}", mp3_);
    text = Replace(text, L"{gone}", gone_);
    text = Replace(text, L"{root}", root_);
    text = Replace(text, L"{long}", long_);
    return Replace(text, L"{dir}", dir_);
  }

  std::wstring dir_, ini_, mp3_, gone_, root_, long_;
};

TEST_F(SettingsStore, RunsUnderTheExpectedCodePage) {
  const char* expected = std::getenv("ZENTROPE_EXPECT_ACP");
  ASSERT_NE(expected, nullptr);
  EXPECT_EQ(GetACP(), static_cast<UINT>(std::atoi(expected)));
}

TEST_F(SettingsStore, FileContentsGiveTheFourSettings) {
  const struct {
    const wchar_t* ini;  // nullptr: no file at all
    int kind, repeat;
    const wchar_t* file;
    const wchar_t* folder;
  } cases[] = {
      {nullptr, 0, 0, L"", kProgramFolder},
      {L"[Section]\r\nBGM区分=1.7\r\n", 1, 0, L"", kProgramFolder},
      {L"[Section]\r\nBGM区分=-1.5\r\n", -2, 0, L"", kProgramFolder},
      {L"[Section]\r\nBGM区分=5\r\nBGMﾘﾋﾟｰﾄ=7\r\n", 5, 7, L"", kProgramFolder},
      {L"[Section]\r\nBGMﾘﾋﾟｰﾄ=40000\r\n", 0, 0, L"", kProgramFolder},
      {L"[Section]\r\nBGM区分=abc\r\nBGMﾘﾋﾟｰﾄ=xyz\r\n", 0, 0, L"", kProgramFolder},
      {L"[Section]\r\nBGM区分=  1  \r\nBGMﾘﾋﾟｰﾄ=\t 3\t\r\n", 1, 3, L"", kProgramFolder},
      {L"[Section]\r\nBGM区分= 2\r\nBGMﾘﾋﾟｰﾄ= 0\r\nBGMﾌｧｲﾙ={mp3}\r\n", 2, 0, L"{mp3}", L"{dir}"},
      {L"[Section]\r\nBGM区分= 2\r\nBGMﾌｧｲﾙ=\r\n", 0, 0, L"", kProgramFolder},
      {L"[Section]\r\nBGM区分= 2\r\nBGMﾌｧｲﾙ={gone}\r\n", 0, 0, L"", kProgramFolder},
      {L"[Section]\r\nBGM区分= 1\r\nBGMﾘﾋﾟｰﾄ= 4\r\nBGMﾌｧｲﾙ={gone}\r\n", 1, 4, L"", kProgramFolder},
      {L"[Section]\r\nBGM区分= 2\r\nBGMﾌｧｲﾙ={dir}\\\r\n", 0, 0, L"", kProgramFolder},
      {L"[Section]\r\nBGM区分= 2\r\nBGMﾌｧｲﾙ={root}\r\n", 2, 0, L"{root}", L"C:"},
      {L"[Section]\r\nBGM区分= 2\r\nBGMﾌｧｲﾙ={long}.and-more-beyond-255\r\n", 2, 0, L"{long}", L"{dir}"},
      {L"[Section]\r\nBGM区分=32767\r\nBGMﾘﾋﾟｰﾄ=-32768\r\n", 32767, -32768, L"", kProgramFolder},
      {L"[Section]\r\nBGM区分=32768\r\nBGMﾘﾋﾟｰﾄ=-32768.5\r\n", 0, 0, L"", kProgramFolder},
      {L"[Section]\r\nBGM区分=\r\nBGMﾘﾋﾟｰﾄ=1e2\r\n", 0, 100, L"", kProgramFolder},
      {L"BGM区分=1\r\nBGMﾘﾋﾟｰﾄ=2\r\n", 0, 0, L"", kProgramFolder},  // no section
      {L"[Other]\r\nBGM区分=1\r\n", 0, 0, L"", kProgramFolder},
      {L"[section]\r\nBGM区分=1\r\n", 1, 0, L"", kProgramFolder},  // names match without case
      {L"[Section]\r\nBGM区分=1\r\nBGM区分=2\r\n", 1, 0, L"", kProgramFolder},  // the first one counts
      // Decimal only: hexadecimal, octal and D exponents are no numbers.
      {L"[Section]\r\nBGM区分=&H7\r\nBGMﾘﾋﾟｰﾄ=&HFFFF\r\n", 0, 0, L"", kProgramFolder},
      {L"[Section]\r\nBGM区分=&O7\r\nBGMﾘﾋﾟｰﾄ=&7\r\n", 0, 0, L"", kProgramFolder},
      {L"[Section]\r\nBGM区分=1d1\r\nBGMﾘﾋﾟｰﾄ=1D1\r\n", 0, 0, L"", kProgramFolder},
      {L"[Section]\r\nBGM区分=+1.9\r\nBGMﾘﾋﾟｰﾄ=1E1\r\n", 1, 10, L"", kProgramFolder},
      {L"[Section]\r\nBGM区分=.5e1\r\nBGMﾘﾋﾟｰﾄ=1e\r\n", 5, 0, L"", kProgramFolder},
  };
  for (const auto& c : cases) {
    DeleteFileW(ini_.c_str());
    if (c.ini) WriteIni(c.ini);
    host::Settings settings;
    host::LoadSettings(settings, ini_, kProgramFolder);
    const std::wstring where = c.ini ? c.ini : L"(no file)";
    EXPECT_EQ(settings.BgmKind, c.kind) << where;
    EXPECT_EQ(settings.BgmRepeat, c.repeat) << where;
    EXPECT_EQ(settings.BgmFile, Expand(c.file)) << where;
    EXPECT_EQ(settings.BgmFolder, Expand(c.folder)) << where;
  }
}

TEST_F(SettingsStore, ValuesComeBackCutTo255Bytes) {
  host::IniWrite(L"Section", L"Key", std::wstring(300, L'x'), ini_);
  EXPECT_EQ(host::IniRead(L"Section", L"Key", ini_), std::wstring(255, L'x'));
  EXPECT_EQ(host::IniRead(L"Section", L"Missing", ini_), L"");
  EXPECT_EQ(host::IniRead(L"Nowhere", L"Key", ini_), L"");
  EXPECT_EQ(host::IniRead(L"Section", L"Key", dir_ + L"\\missing.ini"), L"");
  // An empty value keeps its key.
  host::IniWrite(L"Section", L"Key", L"", ini_);
  EXPECT_NE(ReadBytes(ini_).find("Key="), std::string::npos);
}

// The value stored under a key in the raw file, blanks around it dropped.
std::string RawValue(const std::string& bytes, const std::string& key) {
  const size_t at = bytes.find(key + "=");
  if (at == std::string::npos) return "(no key)";
  std::string value = bytes.substr(at + key.size() + 1, bytes.find_first_of("\r\n", at) - at - key.size() - 1);
  value.erase(0, value.find_first_not_of(' '));
  return value;
}

TEST_F(SettingsStore, WritesTheKeysInTheAnsiCodePageAndReadsThemBack) {
  const std::wstring file = L"C:\\音楽\\曲.mp3";
  host::IniWrite(host::kSettingsSection, host::kKeyBgmKind, L" 2", ini_);
  host::IniWrite(host::kSettingsSection, host::kKeyBgmRepeat, L" 0", ini_);
  host::IniWrite(host::kSettingsSection, host::kKeyBgmFile, file, ini_);
  const std::string bytes = ReadBytes(ini_);
  EXPECT_NE(bytes.find("[Section]"), std::string::npos) << bytes;
  if (GetACP() == 932) {
    EXPECT_EQ(RawValue(bytes, "BGM\x8B\xE6\x95\xAA"), "2") << bytes;
    EXPECT_EQ(RawValue(bytes, "BGM\xD8\xCB\xDF\xB0\xC4"), "0") << bytes;
    EXPECT_EQ(RawValue(bytes, "BGM\xCC\xA7\xB2\xD9"), "C:\\\x89\xB9\x8A\x79\\\x8B\xC8.mp3") << bytes;
    EXPECT_EQ(host::IniRead(host::kSettingsSection, host::kKeyBgmFile, ini_), file);
  } else {
    // What the Western code page makes of the names: question marks.
    EXPECT_EQ(RawValue(bytes, "BGM?" "?"), "2") << bytes;
    EXPECT_EQ(host::IniRead(host::kSettingsSection, host::kKeyBgmFile, ini_), L"C:\\?" L"?\\?.mp3");
  }
  // Reading skips the blank before a number, whether the file holds it or not.
  EXPECT_EQ(host::SettingNumberFromText(host::IniRead(host::kSettingsSection, host::kKeyBgmKind, ini_)), 2);
  EXPECT_EQ(host::SettingNumberFromText(host::IniRead(host::kSettingsSection, host::kKeyBgmRepeat, ini_)), 0);
  // Long section and key names are cut to 128 characters.
  host::IniWrite(std::wstring(200, L's'), std::wstring(200, L'k'), L"v", ini_);
  EXPECT_EQ(host::IniRead(std::wstring(128, L's'), std::wstring(128, L'k'), ini_), L"v");
}

// A folder whose name the ANSI code page lacks: the settings stay in that
// folder's file, in the ANSI code page, whether the file exists beforehand or
// not; the folder its name folds to gets nothing.
TEST_F(SettingsStore, AFolderNamedOutsideTheCodePageKeepsItsOwnFile) {
  if (GetACP() != 1252) GTEST_SKIP() << "shown under the Western code page";
  const struct {
    const wchar_t* folder;
    const wchar_t* folded;  // what the code page makes of the name
  } cases[] = {{L"zt-cafā", L"zt-cafa"}, {L"zt-설정", L"zt-??"}};
  for (const auto& c : cases) {
    for (const bool file_exists : {false, true}) {
      SCOPED_TRACE(testing::Message() << testing::PrintToString(std::wstring(c.folder)) << " " << file_exists);
      const std::wstring folder = dir_ + L"\\" + c.folder;
      const std::wstring folded = dir_ + L"\\" + c.folded;
      ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
      CreateDirectoryW(folded.c_str(), nullptr);
      const std::wstring ini = folder + L"\\3D_Zentrope.ini";
      if (file_exists) WriteBytes(ini, rt::ToAnsi(L"[Section]\r\nBGM区分=1\r\n"));
      host::IniWrite(host::kSettingsSection, host::kKeyBgmKind, L" 2", ini);
      host::IniWrite(host::kSettingsSection, host::kKeyBgmRepeat, L" 3", ini);
      host::IniWrite(host::kSettingsSection, host::kKeyBgmFile, mp3_, ini);

      const std::string bytes = ReadBytes(ini);
      EXPECT_EQ(RawValue(bytes, rt::ToAnsi(host::kKeyBgmKind)), "2") << bytes;
      EXPECT_EQ(RawValue(bytes, rt::ToAnsi(host::kKeyBgmFile)), rt::ToAnsi(mp3_)) << bytes;
      EXPECT_EQ(bytes.find('\0'), std::string::npos) << "not in the ANSI code page";
      EXPECT_EQ(GetFileAttributesW((folded + L"\\3D_Zentrope.ini").c_str()), INVALID_FILE_ATTRIBUTES);
      host::Settings settings;
      host::LoadSettings(settings, ini, folder);
      EXPECT_EQ(settings.BgmKind, 2);
      EXPECT_EQ(settings.BgmRepeat, 3);
      EXPECT_EQ(settings.BgmFile, mp3_);

      DeleteFileW(ini.c_str());
      RemoveDirectoryW(folder.c_str());
      RemoveDirectoryW(folded.c_str());
    }
  }
}

// The display switches: "1" alone is on, whatever surrounds the key; the
// music settings read as before.
TEST_F(SettingsStore, DisplaySwitchesAreOnForOneAlone) {
  const struct {
    const wchar_t* lines;  // under [Section], beside a music setting
    bool keep, any_input, steady, every_monitor;
  } cases[] = {
      {L"", false, false, false, false},
      {L"KeepResolution=1\r\nAnyInputEnds=1\r\nSteadySpeed=1\r\nEveryMonitor=1\r\n", true, true, true, true},
      {L"KeepResolution=1\r\n", true, false, false, false},
      {L"AnyInputEnds=1\r\n", false, true, false, false},
      {L"SteadySpeed=1\r\n", false, false, true, false},
      {L"EveryMonitor=1\r\n", false, false, false, true},
      {L"KeepResolution=0\r\nAnyInputEnds=0\r\nSteadySpeed=0\r\nEveryMonitor=0\r\n", false, false, false, false},
      {L"KeepResolution=\r\nAnyInputEnds=\r\nSteadySpeed=\r\nEveryMonitor=\r\n", false, false, false, false},
      {L"KeepResolution=  1  \r\nanyinputends=1\r\nSTEADYSPEED=1\r\neverymonitor= 1\r\n", true, true, true, true},
      {L"KeepResolution=2\r\nAnyInputEnds=-1\r\nSteadySpeed=true\r\nEveryMonitor=1.0\r\n", false, false, false, false},
      {L"KeepResolution=01\r\nAnyInputEnds=1.0\r\n", false, false, false, false},
      {L"KeepResolution=yes\r\nAnyInputEnds=on\r\nSteadySpeed=ｵﾝ\r\n", false, false, false, false},
      {L"KeepResolution=1 1\r\nAnyInputEnds=ｵﾝ\r\n", false, false, false, false},
  };
  for (const auto& c : cases) {
    WriteIni(std::wstring(L"[Section]\r\nBGM区分=1\r\n") + c.lines +
             L"[Other]\r\nAnyInputEnds=1\r\nSteadySpeed=1\r\nEveryMonitor=1\r\n");
    host::Settings settings;
    host::LoadSettings(settings, ini_, kProgramFolder);
    EXPECT_EQ(settings.KeepResolution, c.keep) << c.lines;
    EXPECT_EQ(settings.AnyInputEnds, c.any_input) << c.lines;
    EXPECT_EQ(settings.SteadySpeed, c.steady) << c.lines;
    EXPECT_EQ(settings.EveryMonitor, c.every_monitor) << c.lines;
    EXPECT_EQ(settings.BgmKind, 1) << c.lines;
  }
}

// A file written before the switches existed keeps its three lines byte for
// byte when the switches are added, and reads back with them.
TEST_F(SettingsStore, WritingTheSwitchesKeepsTheMusicKeysBytes) {
  const std::string before = rt::ToAnsi(Expand(L"[Section]\r\nBGM区分=2\r\nBGMﾘﾋﾟｰﾄ=7\r\nBGMﾌｧｲﾙ={mp3}\r\n"));
  for (const bool on : {true, false}) {
    WriteBytes(ini_, before);
    host::Settings settings;
    settings.KeepResolution = on;
    settings.AnyInputEnds = !on;
    settings.SteadySpeed = on;
    settings.EveryMonitor = !on;
    host::WriteDisplaySettings(settings, ini_);
    const std::string bytes = ReadBytes(ini_);
    EXPECT_EQ(bytes.substr(0, before.size()), before);
    const char* expected = on ? "KeepResolution=1\r\nAnyInputEnds=0\r\nSteadySpeed=1\r\nEveryMonitor=0\r\n"
                              : "KeepResolution=0\r\nAnyInputEnds=1\r\nSteadySpeed=0\r\nEveryMonitor=1\r\n";
    EXPECT_EQ(bytes.substr(before.size()), expected);
    host::Settings read;
    host::LoadSettings(read, ini_, kProgramFolder);
    EXPECT_EQ(read.KeepResolution, on);
    EXPECT_EQ(read.AnyInputEnds, !on);
    EXPECT_EQ(read.SteadySpeed, on);
    EXPECT_EQ(read.EveryMonitor, !on);
    EXPECT_EQ(read.BgmKind, 2);
    EXPECT_EQ(read.BgmRepeat, 7);
    EXPECT_EQ(read.BgmFile, mp3_);
  }
}

TEST_F(SettingsStore, FileExistsAndFolderOf) {
  const struct {
    std::wstring path;
    bool exists;
  } files[] = {
      {mp3_, true},      {mp3_ + L"\\", true},  {dir_, false},  {dir_ + L"\\", false},
      {gone_, false},    {L"", false},          {L"\\", false}, {L"C:", false},
      {root_, true},     {L"Z:\\no\\such\\file.wav", false}, {L"*?<>|", false},
  };
  for (const auto& f : files) EXPECT_EQ(host::FileExists(f.path), f.exists) << f.path;

  const struct {
    const wchar_t* path;
    const wchar_t* folder;
  } folders[] = {
      {L"C:\\Music\\a.mp3", L"C:\\Music"},
      {L"C:\\a.mp3", L"C:"},
      {L"C:a.mp3", L"C:"},
      {L"a.mp3", L""},
      {L"", L""},
      {L"C:\\Music\\", L"C:\\Music"},
      {L"\\\\server\\share\\x.wav", L"\\\\server\\share"},
      {L"C:\\音楽\\曲.mp3", L"C:\\音楽"},
  };
  for (const auto& f : folders) EXPECT_EQ(host::FolderOf(f.path), f.folder) << f.path;
}

// Damaged and hand-edited files: whatever they hold, the settings obey the
// store's rules and nothing crashes.
TEST_F(SettingsStore, DamagedFilesLeaveSettingsThatObeyTheRules) {
  std::mt19937 random(20240607);
  auto pick = [&](int n) { return static_cast<int>(random() % n); };
  const std::vector<std::string> values = {
      "2", " 2", "1", "0", "-1", "1.5", "2.5e0", "abc", "", "99999999999", "&H2", "  7  ", "\x82\xA0",
      "-32768.5", "1e308", "nan", "inf", "0x2", "2abc", std::string(5000, '9'), std::string(600, 'x')};
  const std::vector<std::string> files = {rt::ToAnsi(mp3_), rt::ToAnsi(gone_), rt::ToAnsi(dir_) + "\\",
                                          rt::ToAnsi(root_), "", "C:", "\\\\?\\C:\\x", std::string(400, 'p')};
  const std::string kind_key = rt::ToAnsi(host::kKeyBgmKind), repeat_key = rt::ToAnsi(host::kKeyBgmRepeat),
                    file_key = rt::ToAnsi(host::kKeyBgmFile);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const int bom = pick(6);
    if (bom == 0) text += "\xEF\xBB\xBF";
    if (bom == 1) text += "\xFF\xFE";
    const int lines = pick(12);
    for (int i = 0; i < lines; ++i) {
      switch (pick(8)) {
        case 0: text += pick(2) ? "[Section]" : "[Sect"; break;
        case 1: text += kind_key + "=" + values[pick(values.size())]; break;
        case 2: text += repeat_key + "=" + values[pick(values.size())]; break;
        case 3: text += file_key + "=" + files[pick(files.size())]; break;
        case 4: text += std::string(pick(3000), static_cast<char>(pick(256))); break;
        case 5:
          for (int b = pick(200); b > 0; --b) text += static_cast<char>(pick(256));
          break;
        case 6: text += "=" + values[pick(values.size())]; break;
        default: text += "[Other]"; break;
      }
      text += pick(4) ? "\r\n" : (pick(2) ? "\n" : "\r");
    }
    WriteBytes(ini_, text);
    host::Settings settings;
    host::LoadSettings(settings, ini_, kProgramFolder);
    SCOPED_TRACE(round);
    if (settings.BgmKind == 2) {
      EXPECT_FALSE(settings.BgmFile.empty());
    }
    if (!settings.BgmFile.empty()) {
      EXPECT_TRUE(host::FileExists(settings.BgmFile)) << settings.BgmFile;
      EXPECT_EQ(settings.BgmFolder, host::FolderOf(settings.BgmFile));
    } else {
      EXPECT_EQ(settings.BgmFolder, kProgramFolder);
    }
  }
}

}  // namespace
