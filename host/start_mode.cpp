#include "start_mode.h"

#include "conversions.h"

namespace host {

namespace {

bool IsBlank(const std::wstring& text) { return text.find_first_not_of(L" \t") == std::wstring::npos; }

}  // namespace

wchar_t ModeLetter(const std::wstring& command_line) {
  return command_line.size() < 2 ? L'\0' : rt::UpperCase(command_line)[1];
}

StartMode StartModeOf(const std::wstring& command_line) {
  // Explorer's "Configure" starts a screensaver with no arguments at all.
  if (IsBlank(command_line)) return StartMode::Settings;
  const wchar_t letter = ModeLetter(command_line);
  if (letter == L'P') return StartMode::Preview;
  if (letter == L'C') return StartMode::Settings;
  if (letter == L'S') return StartMode::Saver;
  return StartMode::Quit;
}

}  // namespace host
