#include "settings_store.h"

#include <windows.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "ansi.h"
#include "conversions.h"
#include "display_switches.h"
#include "environment.h"
#include "errors.h"

namespace host {

Settings g_settings;

const wchar_t kSettingsFileName[] = L"3D_Zentrope.ini";
const wchar_t kSettingsSection[] = L"Section";
const wchar_t kKeyBgmKind[] = L"BGM区分";
const wchar_t kKeyBgmRepeat[] = L"BGMﾘﾋﾟｰﾄ";
const wchar_t kKeyBgmFile[] = L"BGMﾌｧｲﾙ";

namespace {

// A value is at most 255 bytes in the ANSI code page; reading takes enough
// characters for that many bytes and cuts the rest.
const size_t kValueBytes = 255;
const DWORD kReadBufferLength = 1024;
const size_t kNameLength = 128;

// NOTE: the file is named by its wide path, so that a folder name outside the
// ANSI code page names this folder and no other; the W calls still keep the
// file in the ANSI code page. Section, key and value go through that code page
// first, so they match and store exactly as the A calls would.
std::wstring ThroughAnsi(const std::wstring& text) { return rt::FromAnsi(rt::ToAnsi(text)); }

}  // namespace

std::wstring SettingsFilePath() { return rt::ProgramFolder() + L"\\" + kSettingsFileName; }

std::wstring IniRead(const std::wstring& section, const std::wstring& key, const std::wstring& file) {
  std::wstring buffer(kReadBufferLength, L'\0');
  const DWORD length = GetPrivateProfileStringW(ThroughAnsi(section).c_str(), ThroughAnsi(key).c_str(), L"",
                                                buffer.data(), kReadBufferLength, file.c_str());
  buffer.resize(length);
  const std::string bytes = rt::ToAnsi(buffer);
  return rt::FromAnsi(bytes.data(), std::min<size_t>(bytes.size(), kValueBytes));
}

void IniWrite(const std::wstring& section, const std::wstring& key, const std::wstring& value,
              const std::wstring& file) {
  WritePrivateProfileStringW(ThroughAnsi(section.substr(0, kNameLength)).c_str(),
                             ThroughAnsi(key.substr(0, kNameLength)).c_str(), ThroughAnsi(value).c_str(),
                             file.c_str());
}

int16_t SettingNumberFromText(const std::wstring& text) {
  if (text.empty()) return 0;
  const std::optional<double> number = rt::ParseDecimalNumber(text);
  if (!number) throw rt::Error(rt::ErrorNumber::TypeMismatch, "Type mismatch");
  return rt::ToInt16(std::floor(*number));
}

void LoadSettings(Settings& settings, const std::wstring& file, const std::wstring& program_folder) {
  // A value that is no number, or beyond 16 bits, leaves its setting as it was.
  rt::SkipOnError([&] { settings.BgmKind = SettingNumberFromText(IniRead(kSettingsSection, kKeyBgmKind, file)); });
  rt::SkipOnError(
      [&] { settings.BgmRepeat = SettingNumberFromText(IniRead(kSettingsSection, kKeyBgmRepeat, file)); });
  settings.BgmFile = IniRead(kSettingsSection, kKeyBgmFile, file);
  if (!settings.BgmFile.empty() && !FileExists(settings.BgmFile)) settings.BgmFile.clear();
  // Kind 2 plays only a file that is there; an audio-CD setting stays.
  if (settings.BgmFile.empty() && settings.BgmKind == 2) settings.BgmKind = 0;
  settings.BgmFolder = settings.BgmFile.empty() ? program_folder : FolderOf(settings.BgmFile);
  for (const DisplaySwitch& row : kDisplaySwitches)
    settings.*row.setting = SwitchFromText(IniRead(kSettingsSection, row.ini_key, file));
}

bool SwitchFromText(const std::wstring& text) { return text == L"1"; }

void WriteDisplaySettings(const Settings& settings, const std::wstring& file) {
  for (const DisplaySwitch& row : kDisplaySwitches)
    IniWrite(kSettingsSection, row.ini_key, settings.*row.setting ? L"1" : L"0", file);
}

void LoadSettings() { LoadSettings(g_settings, SettingsFilePath(), rt::ProgramFolder()); }

bool FileExists(const std::wstring& path) {
  std::wstring name = path;
  if (!name.empty() && name.back() == L'\\') name.pop_back();
  bool exists = false;
  rt::SkipOnError([&] {
    rt::OpenForReadingOrFail(name);
    exists = true;
  });
  return exists;
}

std::wstring FolderOf(const std::wstring& path) {
  const size_t last = path.find_last_of(L":\\");
  if (last == std::wstring::npos) return std::wstring();
  std::wstring folder = path.substr(0, last + 1);
  if (folder.back() == L'\\') folder.pop_back();
  return folder;
}

}  // namespace host
