// A control without a window of its own (label, image, shape): its
// container paints it in z order and hit-tests it topmost first.
#pragma once

#include <windows.h>

#include <functional>

namespace rt {

class Container;

class Windowless {
 public:
  // Joins the container on top of the controls already there.
  explicit Windowless(Container& parent);
  virtual ~Windowless();
  Windowless(const Windowless&) = delete;
  Windowless& operator=(const Windowless&) = delete;

  Container& Parent() const { return parent_; }

  // Position and size in the parent's scale.
  void Move(double left, double top, double width, double height);
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;
  const RECT& BoundsPixels() const { return bounds_; }
  void SetBoundsPixels(const RECT& bounds);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // A pointer of its own over the control (null: the container's).
  HCURSOR MouseIcon = nullptr;

  // Mouse events, the position relative to the control in the parent's scale.
  std::function<void(int button, int shift, double x, double y)> MouseDown, MouseMove, MouseUp;
  // A press and release of a button over the control.
  std::function<void()> Click;

  virtual void Draw(HDC dc) const = 0;
  // Whether the control takes the mouse at this client pixel.
  virtual bool HitTest(POINT point) const;

 protected:
  virtual bool TakesMouse() const { return true; }
  void Invalidate() const;

 private:
  Container& parent_;
  RECT bounds_ = {0, 0, 0, 0};
  bool visible_ = true;
  bool enabled_ = true;
};

}  // namespace rt
