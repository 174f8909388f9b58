#include "child_control.h"

#include "container.h"

namespace rt {

ChildControl::ChildControl(Container& parent) : Placement(parent, {0, 0, 100, 30}) {}

ChildControl::~ChildControl() { Parent().RemoveChild(this); }

void ChildControl::OnBoundsChanged(const RECT&) {
  if (HWND window = ControlWindow()) PlaceWindow(window, BoundsPixels());
}

void ChildControl::PlaceWindow(HWND window, const RECT& bounds) {
  MoveWindow(window, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, TRUE);
}

void ChildControl::OnVisibleChanged() {
  if (HWND window = ControlWindow()) ShowWindow(window, Visible() ? SW_SHOWNA : SW_HIDE);
}

void ChildControl::OnEnabledChanged() {
  if (HWND window = ControlWindow()) EnableWindow(window, Enabled());
}

DWORD ChildControl::StateStyle() const { return (Visible() ? WS_VISIBLE : 0) | (Enabled() ? 0 : WS_DISABLED); }

}  // namespace rt
