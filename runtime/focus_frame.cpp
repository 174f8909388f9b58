#include "focus_frame.h"

#include "container.h"

namespace rt {

FocusFrame::FocusFrame(Container& parent) : Windowless(parent) { SetVisible(false); }

FocusFrame::~FocusFrame() {
  if (OwnsCaret()) DestroyCaret();
}

void FocusFrame::Surround(const Windowless* control) {
  surrounded_ = control;
  if (!control) {
    SetVisible(false);
    if (OwnsCaret()) DestroyCaret();
    return;
  }
  RECT around = control->BoundsPixels();
  InflateRect(&around, 1, 1);
  SetBoundsPixels(around);
  SetVisible(true);
  HWND window = Parent().hWnd();
  if (!window || GetFocus() != window) return;
  // Created hidden, and never shown: the frame is the visible focus.
  const RECT& box = control->BoundsPixels();
  if (CreateCaret(window, nullptr, box.right - box.left, box.bottom - box.top)) SetCaretPos(box.left, box.top);
}

bool FocusFrame::OwnsCaret() const {
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  return Parent().hWnd() && GetGUIThreadInfo(GetCurrentThreadId(), &info) && info.hwndCaret == Parent().hWnd();
}

// Not before the keyboard is used, where the system hides the cues.
void FocusFrame::Draw(HDC dc) const {
  if (!Parent().ShowsFocusCues()) return;
  const RECT box = BoundsPixels();
  DrawFocusRect(dc, &box);
}

}  // namespace rt
