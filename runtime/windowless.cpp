#include "windowless.h"

#include "container.h"

namespace rt {

Windowless::Windowless(Container& parent) : Placement(parent, {0, 0, 0, 0}) { Parent().AddWindowless(this); }

Windowless::~Windowless() {
  Invalidate();
  Parent().RemoveWindowless(this);
}

void Windowless::OnBoundsChanged(const RECT& old_bounds) {
  Parent().InvalidatePixels(old_bounds);
  Invalidate();
}

bool Windowless::HitTest(POINT point) const {
  const RECT& bounds = BoundsPixels();
  return Visible() && Enabled() && TakesMouse() && PtInRect(&bounds, point);
}

void Windowless::Invalidate() const { Parent().InvalidatePixels(BoundsPixels()); }

}  // namespace rt
