// A control with a window of its own inside a container: picture box, combo
// box, user control. Its window is made when the container's window is.
#pragma once

#include <windows.h>

namespace rt {

class Container;

class ChildControl {
 public:
  explicit ChildControl(Container& parent);
  virtual ~ChildControl();
  ChildControl(const ChildControl&) = delete;
  ChildControl& operator=(const ChildControl&) = delete;

  Container& Parent() const { return parent_; }
  virtual HWND ControlWindow() const = 0;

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

  // Called by the parent once its own window exists.
  virtual void CreateIn(HWND parent_window) = 0;

 protected:
  // Window styles that follow Visible and Enabled.
  DWORD StateStyle() const;
  // Places the window at the control's bounds.
  virtual void PlaceWindow(HWND window, const RECT& bounds);

 private:
  Container& parent_;
  RECT bounds_ = {0, 0, 100, 30};
  bool visible_ = true;
  bool enabled_ = true;
};

}  // namespace rt
