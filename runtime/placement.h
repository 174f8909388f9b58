// Where a control sits in its container and whether it shows and takes
// input, kept in pixels and read and set in the container's scale; shared
// by windowed and windowless controls, which follow a change each their own
// way.
#pragma once

#include <windows.h>

namespace rt {

class Container;

class Placement {
 public:
  Placement(const Placement&) = delete;
  Placement& operator=(const Placement&) = delete;

  Container& Parent() const { return parent_; }

  // Position and size in the parent's scale (outer size, border included).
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

 protected:
  Placement(Container& parent, const RECT& bounds) : parent_(parent), bounds_(bounds) {}
  virtual ~Placement() = default;

  // Called after the new value is stored.
  virtual void OnBoundsChanged(const RECT& old_bounds) = 0;
  virtual void OnVisibleChanged() = 0;
  virtual void OnEnabledChanged() = 0;

 private:
  Container& parent_;
  RECT bounds_;
  bool visible_ = true;
  bool enabled_ = true;
};

}  // namespace rt
