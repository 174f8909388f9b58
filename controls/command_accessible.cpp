#include "command_accessible.h"

#include <oleacc.h>

namespace controls {

rt::AccessibleItem DescribeCommand(const CommandFacts& facts) {
  rt::AccessibleItem item;
  item.Role = ROLE_SYSTEM_PUSHBUTTON;
  item.Name = facts.Name.empty() ? facts.Caption : facts.Name;
  if (!facts.Enabled) item.State = STATE_SYSTEM_UNAVAILABLE;
  else item.State = STATE_SYSTEM_FOCUSABLE | (facts.Focused ? STATE_SYSTEM_FOCUSED : 0);
  if (facts.Default) item.State |= STATE_SYSTEM_DEFAULT;
  item.DefaultAction = facts.PressAction;
  item.Bounds = facts.Bounds;
  return item;
}

}  // namespace controls
