#include "start_mode.h"

#include "conversions.h"

namespace host {

wchar_t ModeLetter(const std::wstring& command_line) {
  return command_line.size() < 2 ? L'\0' : rt::UpperCase(command_line)[1];
}

StartMode StartModeOf(const std::wstring& command_line) {
  const wchar_t letter = ModeLetter(command_line);
  if (letter == L'P') return StartMode::Preview;
  if (letter == L'C') return StartMode::Settings;
  if (command_line.empty()) return StartMode::SaverAsIs;
  if (letter == L'S') return StartMode::Saver;
  return StartMode::Quit;
}

}  // namespace host
