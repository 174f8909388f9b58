// A picture box: a child window with a persistent image that holds
// windowless controls and child controls of its own.
#pragma once

#include "child_control.h"
#include "container.h"

namespace rt {

class PictureBox : public Container, public ChildControl {
 public:
  explicit PictureBox(Container& parent);
  ~PictureBox() override;

  // Design-time setting: a border around the picture box.
  bool Border = true;

  HWND ControlWindow() const override { return hWnd(); }
  void CreateIn(HWND parent_window) override;
};

}  // namespace rt
