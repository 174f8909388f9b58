#include "accessible_item.h"

#include <oleacc.h>

#include "container.h"
#include "placement.h"

namespace rt {

bool ReachesInput(HWND window) {
  if (!window) return true;
  HWND top = GetAncestor(window, GA_ROOT);
  return IsWindowEnabled(window) && (!top || IsWindowEnabled(top));
}

void MarkUnreachable(AccessibleTree& tree) {
  const auto mark = [](AccessibleItem& item) {
    item.State = (item.State & ~(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED)) | STATE_SYSTEM_UNAVAILABLE;
  };
  mark(tree.Self);
  for (AccessibleItem& part : tree.Parts)
    if (!part.Window) mark(part);
}

RECT ScreenBounds(const Placement& control) {
  RECT bounds = control.BoundsPixels();
  if (HWND parent = control.Parent().hWnd()) MapWindowPoints(parent, nullptr, reinterpret_cast<POINT*>(&bounds), 2);
  return bounds;
}

AccessibleItem ItemOf(const Placement& control, long role, std::wstring name) {
  AccessibleItem item;
  item.Role = role;
  item.Name = std::move(name);
  if (!control.Visible()) item.State |= STATE_SYSTEM_INVISIBLE;
  if (!control.Enabled()) item.State |= STATE_SYSTEM_UNAVAILABLE;
  item.Bounds = ScreenBounds(control);
  return item;
}

}  // namespace rt
