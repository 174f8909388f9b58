// The skinned command button: a user control that draws a gradient and the
// frame of one of six state pictures, follows mouse, focus and the left
// button through its state table, and raises Click, for a click or for
// Space or Enter while it has the focus.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "command_state.h"
#include "label.h"
#include "picture.h"
#include "property_bag.h"
#include "shape.h"
#include "timer.h"
#include "user_control.h"

namespace controls {

// The six state pictures, in the order of StatePicture.
struct StatePictures {
  rt::Picture Pictures[kStatePictureCount];
  const rt::Picture& operator[](StatePicture which) const { return Pictures[static_cast<int>(which)]; }
};

class Command : public rt::UserControl {
 public:
  Command(rt::Container& parent, const StatePictures& pictures);
  ~Command() override;

  void Initialize();
  uint8_t Visible();
  void SetVisible(uint8_t New_Visible);
  COLORREF FontColour();
  void SetFontColour(COLORREF New_FontColour);
  bool Enabled();
  void SetEnabled(bool New_Enabled);
  std::wstring Caption() const;
  void SetCaption(const std::wstring& New_Caption);
  rt::Font Font() const;
  void SetFont(const rt::Font& New_Font);

  // Raised as the last step of a release; the handler may destroy the button.
  std::function<void()> Click;

  // For screen readers: a name where the caption says too little (empty:
  // the caption), and the default action's text in the dialog's language.
  std::wstring AccessibleName;
  std::wstring PressActionText = L"Press";
  // Whether Enter anywhere in its dialog presses it, which readers tell.
  bool IsDefault = false;

  // For tests and the dialog: the state as the table sees it.
  const CommandState& State() const { return state_; }
  uint8_t FirstRun() const { return first_run_; }
  const rt::Label& CaptionLabel() const { return LblMsg; }
  rt::Label& CaptionLabel() { return LblMsg; }

 protected:
  // The property store, in its order; both end with ApplyNormalLook.
  void OnReadProperties(const rt::PropertyBag& bag) override;
  void OnWriteProperties(rt::PropertyBag& bag) override;
  void OnGotFocus() override;
  void OnLostFocus() override;
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void OnMouseDown(int button, int shift, double x, double y) override;
  void OnMouseMove(int button, int shift, double x, double y) override;
  void OnMouseUp(int button, int shift, double x, double y) override;
  void OnResize() override;

 private:
  void PaintState(StatePicture picture);
  void PaintGradient();
  void HandleMouseLeave();
  void ShowEnabledLook();
  void ApplyNormalLook();
  void PollMouse();
  bool IsClickKey(WPARAM key) const;
  void Apply(const Reaction& reaction);
  rt::AccessibleTree DescribeForReaders();
  int RoundedWidth() const;
  int RoundedHeight() const;

  const StatePictures& pictures_;
  rt::Label LblMsg;
  rt::Timer TmrMouse;
  rt::LineShape LeftLine, TopLine, BottomLine, RightLine;
  CommandState state_;
  uint8_t first_run_ = 0;
};

}  // namespace controls
