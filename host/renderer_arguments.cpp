#include "renderer_arguments.h"

#include "display_switches.h"

namespace host {

std::wstring RendererArguments(const Settings& settings) {
  std::wstring arguments;
  for (const DisplaySwitch& row : kDisplaySwitches) {
    if (!(settings.*row.setting)) continue;
    if (!arguments.empty()) arguments += L' ';
    arguments += row.renderer_switch;
  }
  return arguments;
}

}  // namespace host
