#include "language.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace host {
namespace {

TEST(Language, JapaneseForEveryJapaneseUiLanguageAndEnglishForAllOthers) {
  const struct {
    uint16_t ui_language;
    Language expected;
  } cases[] = {
      {MAKELANGID(LANG_JAPANESE, SUBLANG_JAPANESE_JAPAN), Language::Japanese},
      {MAKELANGID(LANG_JAPANESE, SUBLANG_NEUTRAL), Language::Japanese},
      {MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT), Language::Japanese},
      {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), Language::English},
      {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK), Language::English},
      {MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), Language::English},
      {MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH), Language::English},
      {MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_SIMPLIFIED), Language::English},
      {MAKELANGID(LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL), Language::English},
      {MAKELANGID(LANG_KOREAN, SUBLANG_KOREAN), Language::English},
      {MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), Language::English},
      {MAKELANGID(LANG_INVARIANT, SUBLANG_NEUTRAL), Language::English},
      // Only the primary language counts: another Japanese sub-language too.
      {MAKELANGID(LANG_JAPANESE, 0x02), Language::Japanese},
      {MAKELANGID(LANG_ENGLISH, SUBLANG_JAPANESE_JAPAN), Language::English},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ui_language);
    EXPECT_EQ(LanguageForUi(c.ui_language), c.expected);
  }
}

// Under Wine the locale of the test gives the user's interface language.
TEST(Language, TheUserLanguageFollowsTheSystem) {
  const char* acp = std::getenv("ZENTROPE_EXPECT_ACP");
  ASSERT_NE(acp, nullptr);
  EXPECT_EQ(UserLanguage(), std::atoi(acp) == 932 ? Language::Japanese : Language::English);
}

}  // namespace
}  // namespace host
