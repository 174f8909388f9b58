// The keyboard focus of a windowless control: a dotted focus rectangle one
// pixel outside the control, and the system caret, hidden, on it while the
// container has the focus, so that tools that follow the caret (magnifiers,
// tests) find the focus as well. The rectangle is drawn only while the
// container shows its keyboard cues. The frame takes no mouse input.
#pragma once

#include "windowless.h"

namespace rt {

class FocusFrame : public Windowless {
 public:
  // Joins the container on top of the controls already there, hidden.
  explicit FocusFrame(Container& parent);
  ~FocusFrame() override;

  // Shows the frame around a control of the same container; null hides it.
  void Surround(const Windowless* control);
  const Windowless* Surrounded() const { return surrounded_; }

  void Draw(HDC dc) const override;

 protected:
  bool TakesMouse() const override { return false; }

 private:
  bool OwnsCaret() const;

  const Windowless* surrounded_ = nullptr;
};

}  // namespace rt
