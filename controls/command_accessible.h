// What a screen reader is told of the skinned button: a push button named by
// its caption (or by a name of its own where the caption says too little),
// unavailable while disabled, focused while it has the focus, with a default
// action that presses it; the default button of its dialog says so. No
// window is needed to work it out.
#pragma once

#include <string>

#include "accessibility/accessible_item.h"

namespace controls {

struct CommandFacts {
  std::wstring Caption;
  std::wstring Name;         // empty: the caption names the button
  std::wstring PressAction;  // the default action's text
  bool Enabled = false;
  bool Focused = false;
  bool Default = false;      // Enter in its dialog presses it
  RECT Bounds = {};          // on the screen
};

// Without the action itself, which only the control can run.
rt::AccessibleItem DescribeCommand(const CommandFacts& facts);

}  // namespace controls
