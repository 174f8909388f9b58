#include "renderer_options.h"

#include <string>

namespace {

wchar_t Lower(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

bool SameWord(const std::wstring& word, const char* name) {
  std::size_t i = 0;
  for (; i < word.size() && name[i]; ++i)
    if (Lower(word[i]) != Lower(static_cast<wchar_t>(name[i]))) return false;
  return i == word.size() && !name[i];
}

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// Where the arguments start: past the program's path, quoted or not, as the
// host's own argument reader skips it.
std::size_t ArgumentsStart(const std::wstring& text) {
  std::size_t at = 0;
  if (!text.empty() && text[0] == L'"') {
    at = text.find(L'"', 1);
    return at == std::wstring::npos ? text.size() : at + 1;
  }
  while (at < text.size() && !IsBlank(text[at])) ++at;
  return at;
}

struct Switch {
  const char* name;  // as the host writes it (host/settings/display_switches.cpp)
  bool RendererOptions::*setting;
};

const Switch kSwitches[] = {
    {"/KeepResolution", &RendererOptions::KeepResolution},
    {"/AnyInputEnds", &RendererOptions::AnyInputEnds},
    {"/SteadySpeed", &RendererOptions::SteadySpeed},
    {"/EveryMonitor", &RendererOptions::EveryMonitor},
};

}  // namespace

RendererOptions ParseRendererOptions(const wchar_t* command_line) {
  RendererOptions options;
  if (!command_line) return options;
  const std::wstring text(command_line);
  std::size_t at = ArgumentsStart(text);
  while (at < text.size()) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    std::size_t end = at;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    const std::wstring word = text.substr(at, end - at);
    for (const Switch& s : kSwitches)
      if (SameWord(word, s.name)) options.*s.setting = true;
    at = end;
  }
  return options;
}
