// The host's command line: the mode letter and what it starts.
#pragma once

#include <string>

namespace host {

enum class StartMode {
  Preview,      // "P": the preview in the display settings
  Settings,     // "C", or no arguments at all: the settings dialog
  Saver,        // "S": a saver run with the cursor hidden
  Quit,         // anything else: end after the settings are read
};

// The second character of the upper-cased command line; 0 when the text is
// shorter than two characters.
wchar_t ModeLetter(const std::wstring& command_line);
StartMode StartModeOf(const std::wstring& command_line);

}  // namespace host
