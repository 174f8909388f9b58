// What the settings keep of a file chosen in the open-file dialog. The
// dialog gives the name as wide text; the settings file holds paths in the
// ANSI code page, and a character the code page lacks would be folded into a
// look-alike there, naming another file.
#pragma once

#include <functional>
#include <string>

namespace host {

struct ChosenFileName {
  enum class Outcome {
    Store,       // keep `name`, the name as chosen
    StoreShort,  // keep `name`, the short form, and tell the user
    Unchanged,   // keep the earlier setting, as for a cancelled dialog
    CannotKeep,  // keep the earlier setting and tell the user
  };
  Outcome outcome;
  std::wstring name;
};

// The short 8.3 form of a path; empty when it has none.
using ShortPathOf = std::function<std::wstring(const std::wstring&)>;

// The chosen name when the code page holds it unchanged, otherwise its short
// form when that is held unchanged (the user is told, as the label shows a
// name they did not choose). A name whose ANSI form does not fit the
// file buffer of bytes changes nothing, as the ANSI dialog refused it.
ChosenFileName StoredFileName(const std::wstring& chosen, const ShortPathOf& short_path_of,
                              size_t buffer_size);

// The short form through the file system (GetShortPathNameW).
std::wstring SystemShortPath(const std::wstring& path);

}  // namespace host
