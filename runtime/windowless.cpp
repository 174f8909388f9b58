#include "windowless.h"

#include "container.h"

namespace rt {

Windowless::Windowless(Container& parent) : parent_(parent) { parent_.AddWindowless(this); }

Windowless::~Windowless() {
  Invalidate();
  parent_.RemoveWindowless(this);
}

void Windowless::Move(double left, double top, double width, double height) {
  const int x = parent_.ToPixelsX(left), y = parent_.ToPixelsY(top);
  SetBoundsPixels({x, y, x + parent_.ToPixelsX(width), y + parent_.ToPixelsY(height)});
}

double Windowless::Left() const { return parent_.FromPixelsX(bounds_.left); }
double Windowless::Top() const { return parent_.FromPixelsY(bounds_.top); }
double Windowless::Width() const { return parent_.FromPixelsX(bounds_.right - bounds_.left); }
double Windowless::Height() const { return parent_.FromPixelsY(bounds_.bottom - bounds_.top); }

void Windowless::SetBoundsPixels(const RECT& bounds) {
  Invalidate();
  bounds_ = bounds;
  Invalidate();
}

void Windowless::SetVisible(bool visible) {
  visible_ = visible;
  Invalidate();
}

void Windowless::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Invalidate();
}

bool Windowless::HitTest(POINT point) const {
  return visible_ && enabled_ && TakesMouse() && PtInRect(&bounds_, point);
}

void Windowless::Invalidate() const { parent_.InvalidatePixels(bounds_); }

}  // namespace rt
