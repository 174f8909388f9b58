// A control with a window of its own inside a container: picture box, combo
// box, user control. Its window is made when the container's window is.
#pragma once

#include <windows.h>

#include "placement.h"

namespace rt {

class ChildControl : public Placement {
 public:
  explicit ChildControl(Container& parent);
  ~ChildControl() override;

  virtual HWND ControlWindow() const = 0;

  // Called by the parent once its own window exists.
  virtual void CreateIn(HWND parent_window) = 0;

 protected:
  // Window styles that follow Visible and Enabled.
  DWORD StateStyle() const;
  // Places the window at the control's bounds.
  virtual void PlaceWindow(HWND window, const RECT& bounds);

  void OnBoundsChanged(const RECT& old_bounds) override;
  void OnVisibleChanged() override;
  void OnEnabledChanged() override;
};

}  // namespace rt
