#include "renderer_options.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

int Lower(char c) { return std::tolower(static_cast<unsigned char>(c)); }

bool SameWord(const std::string& word, const char* name) {
  std::size_t i = 0;
  for (; i < word.size() && name[i]; ++i)
    if (Lower(word[i]) != Lower(name[i])) return false;
  return i == word.size() && !name[i];
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

RendererOptions ParseRendererOptions(const char* command_line) {
  RendererOptions options;
  if (!command_line) return options;
  const std::string text(command_line);
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    const std::size_t end = std::find_if(text.begin() + at, text.end(), IsBlank) - text.begin();
    const std::string word = text.substr(at, end - at);
    // The names the host writes (host/renderer_arguments.cpp).
    if (SameWord(word, "/KeepResolution")) options.KeepResolution = true;
    if (SameWord(word, "/AnyInputEnds")) options.AnyInputEnds = true;
    at = end;
  }
  return options;
}
