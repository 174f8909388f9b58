#include "command_accessible.h"

#include <oleacc.h>

#include <gtest/gtest.h>

namespace controls {
namespace {

TEST(CommandForReaders, APushButtonNamedByItsCaptionOrItsOwnNameAndStatedAsItIs) {
  const struct {
    const wchar_t* caption;
    const wchar_t* name;
    bool enabled;
    bool focused;
    bool is_default;
    const wchar_t* read_name;
    long state;
  } cases[] = {
      {L"OK", L"", true, false, true, L"OK", STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_DEFAULT},
      {L"設定", L"", true, true, true, L"設定", STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_DEFAULT},
      {L"Cancel", L"", true, true, false, L"Cancel", STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED},
      // The file button's caption says nothing; its own name does.
      {L"...", L"Choose the music file", true, false, false, L"Choose the music file", STATE_SYSTEM_FOCUSABLE},
      {L"...", L"ﾌｧｲﾙを開く", false, false, false, L"ﾌｧｲﾙを開く", STATE_SYSTEM_UNAVAILABLE},
      // A disabled button takes no focus, whatever the window says.
      {L"ｷｬﾝｾﾙ", L"", false, true, false, L"ｷｬﾝｾﾙ", STATE_SYSTEM_UNAVAILABLE},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.read_name);
    CommandFacts facts;
    facts.Caption = c.caption;
    facts.Name = c.name;
    facts.PressAction = L"押す";
    facts.Enabled = c.enabled;
    facts.Focused = c.focused;
    facts.Default = c.is_default;
    facts.Bounds = {10, 20, 87, 45};
    const rt::AccessibleItem item = DescribeCommand(facts);
    EXPECT_EQ(item.Role, ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(item.Name, c.read_name);
    EXPECT_EQ(item.State, c.state);
    EXPECT_EQ(item.DefaultAction, L"押す");
    EXPECT_EQ(item.Bounds.right, 87);
  }
}

}  // namespace
}  // namespace controls
