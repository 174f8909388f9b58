// What the saver run hands the renderer on its command line: the display
// settings that are on, each as a switch the renderer knows.
#pragma once

#include <string>

#include "settings_store.h"

namespace host {

// The switches of the settings that are on (display_switches.h), in the
// table's order and separated by a blank; empty when all are off, so the
// renderer starts exactly as it always has.
std::wstring RendererArguments(const Settings& settings);

}  // namespace host
