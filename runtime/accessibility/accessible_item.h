// What a screen reader is told of a window: the window itself and the parts
// of it in reading order, each a thing the window draws without a window of
// its own or a child window that answers for itself.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace rt {

class Placement;

struct AccessibleItem {
  long Role = 0;   // ROLE_SYSTEM_...
  std::wstring Name;
  long State = 0;  // STATE_SYSTEM_... bits
  std::wstring DefaultAction;  // empty: none
  std::wstring Value;
  RECT Bounds = {};  // on the screen
  // A child window that answers for itself; the fields above are not used.
  HWND Window = nullptr;
  // What the default action does. It runs after the reader's call has
  // returned, from the window's own messages.
  std::function<void()> Act;
  // What a reader's request to move the focus here does (accSelect with
  // SELFLAG_TAKEFOCUS), as the keyboard would; empty: the part takes none.
  std::function<void()> TakeFocus;
};

struct AccessibleTree {
  AccessibleItem Self;
  std::vector<AccessibleItem> Parts;
};

// A part that is a child window answering for itself.
inline AccessibleItem WindowPart(HWND window) {
  AccessibleItem part;
  part.Window = window;
  return part;
}

// Whether the mouse can reach a window now: it and the top-level window it
// lies in are enabled (a modal dialog or a message box of its own disables
// that). A null window counts as reachable.
bool ReachesInput(HWND window);

// What a window that cannot be reached is: every item unavailable, with no
// focus to take and none to show.
void MarkUnreachable(AccessibleTree& tree);

// A control's place on the screen, from its place in its container.
RECT ScreenBounds(const Placement& control);

// A control of `role` named `name`, where it is, invisible or unavailable as
// it is.
AccessibleItem ItemOf(const Placement& control, long role, std::wstring name);

}  // namespace rt
