#include "child_control.h"

#include "container.h"

namespace rt {

ChildControl::ChildControl(Container& parent) : parent_(parent) {}

ChildControl::~ChildControl() { parent_.RemoveChild(this); }

void ChildControl::Move(double left, double top, double width, double height) {
  const int x = parent_.ToPixelsX(left), y = parent_.ToPixelsY(top);
  SetBoundsPixels({x, y, x + parent_.ToPixelsX(width), y + parent_.ToPixelsY(height)});
}

double ChildControl::Left() const { return parent_.FromPixelsX(bounds_.left); }
double ChildControl::Top() const { return parent_.FromPixelsY(bounds_.top); }
double ChildControl::Width() const { return parent_.FromPixelsX(bounds_.right - bounds_.left); }
double ChildControl::Height() const { return parent_.FromPixelsY(bounds_.bottom - bounds_.top); }

void ChildControl::SetBoundsPixels(const RECT& bounds) {
  bounds_ = bounds;
  if (HWND window = ControlWindow()) PlaceWindow(window, bounds);
}

void ChildControl::PlaceWindow(HWND window, const RECT& bounds) {
  MoveWindow(window, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, TRUE);
}

void ChildControl::SetVisible(bool visible) {
  visible_ = visible;
  if (HWND window = ControlWindow()) ShowWindow(window, visible ? SW_SHOWNA : SW_HIDE);
}

void ChildControl::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (HWND window = ControlWindow()) EnableWindow(window, enabled);
}

DWORD ChildControl::StateStyle() const { return (visible_ ? WS_VISIBLE : 0) | (enabled_ ? 0 : WS_DISABLED); }

}  // namespace rt
