// Texts are held as UTF-16; every call of an ANSI (A) Windows function takes
// and gives back text in the system's ANSI code page.
#pragma once

#include <string>

namespace rt {

std::string ToAnsi(const std::wstring& text);
// The text of `size` bytes of `bytes`, up to its first zero byte.
std::wstring FromAnsi(const char* bytes, size_t size);
std::wstring FromAnsi(const std::string& bytes);
// True when the text converts to the ANSI code page and back unchanged: no
// character of it is folded into a look-alike or replaced by "?".
bool RoundTripsThroughAnsi(const std::wstring& text);

}  // namespace rt
