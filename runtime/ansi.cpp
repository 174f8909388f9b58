#include "ansi.h"

#include <windows.h>

#include <cstring>

namespace rt {

std::string ToAnsi(const std::wstring& text) {
  if (text.empty()) return std::string();
  const int size = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                       nullptr, nullptr);
  std::string bytes(size, '\0');
  WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                      nullptr);
  return bytes;
}

std::wstring FromAnsi(const char* bytes, size_t size) {
  const void* zero = std::memchr(bytes, 0, size);
  if (zero) size = static_cast<const char*>(zero) - bytes;
  if (size == 0) return std::wstring();
  const int length = MultiByteToWideChar(CP_ACP, 0, bytes, static_cast<int>(size), nullptr, 0);
  std::wstring text(length, L'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes, static_cast<int>(size), text.data(), length);
  return text;
}

std::wstring FromAnsi(const std::string& bytes) { return FromAnsi(bytes.data(), bytes.size()); }

bool RoundTripsThroughAnsi(const std::wstring& text) {
  if (text.empty()) return true;
  const int length = static_cast<int>(text.size());
  BOOL used_default = FALSE;
  const int size =
      WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), length, nullptr, 0, nullptr, &used_default);
  if (size <= 0 || used_default) return false;
  std::string bytes(size, '\0');
  if (WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, text.data(), length, bytes.data(), size, nullptr,
                          &used_default) != size ||
      used_default) {
    return false;
  }
  return FromAnsi(bytes) == text;
}

}  // namespace rt
