// A control without a window of its own (label, image, shape): its
// container paints it in z order and hit-tests it topmost first.
#pragma once

#include <windows.h>

#include <functional>

#include "placement.h"

namespace rt {

class Windowless : public Placement {
 public:
  // Joins the container on top of the controls already there.
  explicit Windowless(Container& parent);
  ~Windowless() override;

  // A pointer of its own over the control (null: the container's).
  HCURSOR MouseIcon = nullptr;

  // Mouse events, the position relative to the control in the parent's scale.
  std::function<void(int button, int shift, double x, double y)> MouseDown, MouseMove, MouseUp;
  // A press and release of the left button over the control.
  std::function<void()> Click;

  virtual void Draw(HDC dc) const = 0;
  // Whether the control takes the mouse at this client pixel.
  bool HitTest(POINT point) const;

 protected:
  virtual bool TakesMouse() const { return true; }
  void Invalidate() const;

  // Repaints where the control was and where it is.
  void OnBoundsChanged(const RECT& old_bounds) override;
  void OnVisibleChanged() override { Invalidate(); }
  void OnEnabledChanged() override { Invalidate(); }
};

}  // namespace rt
