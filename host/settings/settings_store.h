// The settings store: the three music settings in the INI file beside the
// host program, the four shared settings they fill, and the path routines
// that serve them.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// The shared settings, one set per process (see g_settings).
struct Settings {
  int16_t BgmKind = 0;    // 0 no music, 1 audio CD, 2 the MP3 or WAV file BgmFile
  int16_t BgmRepeat = 0;  // the audio-CD track played over and over; 0 none
  std::wstring BgmFile;   // the MP3 or WAV file; empty when none is chosen
  std::wstring BgmFolder; // where the open-file dialog starts
  bool KeepResolution = false;  // the run draws at the screen's own mode, with no display switch
  bool AnyInputEnds = false;    // any key, button, wheel or real mouse movement ends a run
  bool SteadySpeed = false;     // at most 60 frames a second, each swap waiting for the display
  bool EveryMonitor = false;    // every monitor shows the cloud instead of a black cover
};

extern Settings g_settings;

// The file, its one section and its keys.
extern const wchar_t kSettingsFileName[];  // "3D_Zentrope.ini"
extern const wchar_t kSettingsSection[];   // "Section"
extern const wchar_t kKeyBgmKind[];        // "BGM区分"
extern const wchar_t kKeyBgmRepeat[];      // "BGMﾘﾋﾟｰﾄ"
extern const wchar_t kKeyBgmFile[];        // "BGMﾌｧｲﾙ"
// The display switches' keys are in their table (display_switches.h).

// The program's folder with "\3D_Zentrope.ini".
std::wstring SettingsFilePath();

// The stored value (at most 255 bytes of it in the ANSI code page), or the
// empty text when the file, the section or the key is missing.
std::wstring IniRead(const std::wstring& section, const std::wstring& key, const std::wstring& file);
// Stores the value under the key (an empty value keeps the key), creating
// what is missing. Section and key names are cut to 128 characters. A failed
// write goes unnoticed.
void IniWrite(const std::wstring& section, const std::wstring& key, const std::wstring& value,
              const std::wstring& file);

// Fills the settings from the file; every step runs even when one fails.
void LoadSettings(Settings& settings, const std::wstring& file, const std::wstring& program_folder);
// LoadSettings of g_settings from the file beside the program.
void LoadSettings();

// Writes every display switch as "1" or "0"; the music keys are left as they
// are.
void WriteDisplaySettings(const Settings& settings, const std::wstring& file);

// A switch's value as read: on for "1" alone; missing, empty or anything
// else is off.
bool SwitchFromText(const std::wstring& text);

// True when the path (less one closing backslash) opens for reading as a file.
bool FileExists(const std::wstring& path);
// The folder part of a path: up to its last colon or backslash, less a
// closing backslash ("C:\a\b.mp3" gives "C:\a", "C:\b.mp3" gives "C:").
std::wstring FolderOf(const std::wstring& path);

// A setting's value as read: empty gives 0; otherwise the decimal number
// rounded down, which must fit 16 bits; anything else, hexadecimal and octal
// forms among it, fails (a run-time error).
int16_t SettingNumberFromText(const std::wstring& text);

}  // namespace host
