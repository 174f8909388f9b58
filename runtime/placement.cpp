#include "placement.h"

#include "container.h"

namespace rt {

void Placement::Move(double left, double top, double width, double height) {
  const int x = parent_.ToPixelsX(left), y = parent_.ToPixelsY(top);
  SetBoundsPixels({x, y, x + parent_.ToPixelsX(width), y + parent_.ToPixelsY(height)});
}

double Placement::Left() const { return parent_.FromPixelsX(bounds_.left); }
double Placement::Top() const { return parent_.FromPixelsY(bounds_.top); }
double Placement::Width() const { return parent_.FromPixelsX(bounds_.right - bounds_.left); }
double Placement::Height() const { return parent_.FromPixelsY(bounds_.bottom - bounds_.top); }

void Placement::SetBoundsPixels(const RECT& bounds) {
  const RECT old_bounds = bounds_;
  bounds_ = bounds;
  OnBoundsChanged(old_bounds);
}

void Placement::SetVisible(bool visible) {
  visible_ = visible;
  OnVisibleChanged();
}

void Placement::SetEnabled(bool enabled) {
  enabled_ = enabled;
  OnEnabledChanged();
}

}  // namespace rt
