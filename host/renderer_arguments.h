// What the saver run hands the renderer on its command line: the display
// settings that are on, each as a switch the renderer knows.
#pragma once

#include <string>

#include "settings_store.h"

namespace host {

extern const wchar_t kKeepResolutionSwitch[];  // "/KeepResolution"
extern const wchar_t kAnyInputEndsSwitch[];    // "/AnyInputEnds"

// The switches of the settings that are on, separated by a blank; empty
// when both are off, so the renderer starts exactly as it always has.
std::wstring RendererArguments(const Settings& settings);

}  // namespace host
