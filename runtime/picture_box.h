// A picture box: a child window with a persistent image that holds
// windowless controls and child controls of its own.
#pragma once

#include <functional>

#include "child_control.h"
#include "container.h"

namespace rt {

class PictureBox : public Container, public ChildControl {
 public:
  explicit PictureBox(Container& parent);
  ~PictureBox() override;

  // Design-time setting: a border around the picture box.
  bool Border = true;

  // The picture box's own window gained or lost the keyboard focus.
  std::function<void()> GotFocus, LostFocus;

  HWND ControlWindow() const override { return hWnd(); }
  void CreateIn(HWND parent_window) override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
};

}  // namespace rt
