#include "renderer_arguments.h"

namespace host {

// The renderer reads the same names (renderer/renderer_options.cpp).
const wchar_t kKeepResolutionSwitch[] = L"/KeepResolution";
const wchar_t kAnyInputEndsSwitch[] = L"/AnyInputEnds";

std::wstring RendererArguments(const Settings& settings) {
  std::wstring arguments;
  auto add = [&](const wchar_t* name) { arguments += (arguments.empty() ? L"" : L" ") + std::wstring(name); };
  if (settings.KeepResolution) add(kKeepResolutionSwitch);
  if (settings.AnyInputEnds) add(kAnyInputEndsSwitch);
  return arguments;
}

}  // namespace host
