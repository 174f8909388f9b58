#include "chosen_file_name.h"

#include <windows.h>

#include "ansi.h"

namespace host {

namespace {

// With its zero, in the ANSI code page.
bool FitsTheBuffer(const std::wstring& name, size_t buffer_size) { return rt::ToAnsi(name).size() < buffer_size; }

}  // namespace

ChosenFileName StoredFileName(const std::wstring& chosen, const ShortPathOf& short_path_of,
                              size_t buffer_size) {
  using Outcome = ChosenFileName::Outcome;
  if (rt::RoundTripsThroughAnsi(chosen)) {
    // The ANSI dialog refused a name too long for its buffer of bytes.
    if (!FitsTheBuffer(chosen, buffer_size)) return {Outcome::Unchanged, L""};
    return {Outcome::Store, chosen};
  }
  // A volume may keep no short names; then the long name comes back.
  const std::wstring short_path = short_path_of(chosen);
  if (!short_path.empty() && rt::RoundTripsThroughAnsi(short_path) && FitsTheBuffer(short_path, buffer_size)) {
    return {Outcome::StoreShort, short_path};
  }
  return {Outcome::CannotKeep, L""};
}

std::wstring SystemShortPath(const std::wstring& path) {
  const DWORD size = GetShortPathNameW(path.c_str(), nullptr, 0);
  if (size == 0) return L"";
  std::wstring short_path(size, L'\0');
  const DWORD length = GetShortPathNameW(path.c_str(), short_path.data(), size);
  if (length == 0 || length >= size) return L"";
  short_path.resize(length);
  return short_path;
}

}  // namespace host
