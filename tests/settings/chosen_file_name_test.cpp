// What the settings keep of a chosen file's name, under the code page this
// run has (932 or 1252): a short form stands in for the file system's.
#include "chosen_file_name.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "ansi.h"

namespace host {
namespace {

using Outcome = ChosenFileName::Outcome;

struct NameCase {
  const wchar_t* chosen;
  const wchar_t* short_path;  // what the file system gives as its short form
  Outcome on932, on1252;      // Store keeps the chosen name, StoreShort the short one
};

TEST(ChosenFileName, KeptAsChosenOrShortOnlyWhenTheCodePageHoldsItUnchanged) {
  const std::wstring long_ascii = L"C:\\" + std::wstring(250, L'a') + L".wav";   // 257 bytes
  const std::wstring ascii_254 = L"C:\\" + std::wstring(247, L'a') + L".wav";    // 254 bytes
  const std::wstring japanese = L"C:\\" + std::wstring(126, L'\u66f2');          // 255 bytes in 932
  const NameCase cases[] = {
      {L"C:\\music\\song.wav", L"C:\\music\\song.wav", Outcome::Store, Outcome::Store},
      {L"C:\\\u97f3\u697d\\\u66f2.wav", L"C:\\97F3~1\\66F2~1.WAV", Outcome::Store, Outcome::StoreShort},
      // Best-fit would make these "cafe.wav" and "cafa.wav", another file.
      {L"C:\\music\\caf\u00e9.wav", L"C:\\music\\CAF~1.WAV", Outcome::StoreShort, Outcome::Store},
      {L"C:\\music\\caf\u0101.wav", L"C:\\music\\CAF~1.WAV", Outcome::StoreShort, Outcome::StoreShort},
      // The yen sign becomes a backslash in code page 932.
      {L"C:\\music\\\u00a5100.wav", L"C:\\music\\100~1.WAV", Outcome::StoreShort, Outcome::Store},
      // No short form, or none other than the long one (a volume without
      // short names), or a short form that is no better.
      {L"C:\\music\\caf\u0101.wav", L"", Outcome::CannotKeep, Outcome::CannotKeep},
      {L"C:\\music\\caf\u0101.wav", L"C:\\music\\caf\u0101.wav", Outcome::CannotKeep, Outcome::CannotKeep},
      {L"C:\\caf\u0101\\a.wav", L"C:\\caf\u0101\\a.wav", Outcome::CannotKeep, Outcome::CannotKeep},
      // Too long for the 255-byte buffer of the ANSI dialog, which refused it.
      {ascii_254.c_str(), L"", Outcome::Store, Outcome::Store},
      {long_ascii.c_str(), L"C:\\AAAAAA~1.WAV", Outcome::Unchanged, Outcome::Unchanged},
      {japanese.c_str(), L"C:\\66F2~1", Outcome::Unchanged, Outcome::StoreShort},
  };
  const bool japanese_system = GetACP() == 932;
  ASSERT_TRUE(japanese_system || GetACP() == 1252) << GetACP();
  for (const NameCase& c : cases) {
    SCOPED_TRACE(rt::ToAnsi(c.chosen));
    int asked = 0;
    const ChosenFileName kept = StoredFileName(
        c.chosen,
        [&](const std::wstring& path) {
          ++asked;
          EXPECT_EQ(path, c.chosen);
          return std::wstring(c.short_path);
        },
        255);
    const Outcome expected = japanese_system ? c.on932 : c.on1252;
    EXPECT_EQ(kept.outcome, expected);
    if (expected == Outcome::Store) {
      EXPECT_EQ(kept.name, c.chosen);
    }
    if (expected == Outcome::StoreShort) {
      EXPECT_EQ(kept.name, c.short_path);
    }
    // The file system is asked only for a name the code page cannot hold.
    EXPECT_EQ(asked != 0, expected == Outcome::StoreShort || expected == Outcome::CannotKeep);
  }
}

}  // namespace
}  // namespace host
