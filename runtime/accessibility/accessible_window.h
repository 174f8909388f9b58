// The part of a window that answers screen readers: WM_GETOBJECT for the
// client area, with one object for the window's life, and the default
// actions that object is asked for, run later from the window's own
// messages.
#pragma once

#include <windows.h>

#include <functional>

#include "accessible_item.h"

namespace rt {

class AccessibleObject;

class AccessibleWindow {
 public:
  AccessibleWindow() = default;
  AccessibleWindow(const AccessibleWindow&) = delete;
  AccessibleWindow& operator=(const AccessibleWindow&) = delete;
  ~AccessibleWindow() { Release(); }

  // What the window is now; while empty the system answers for the window.
  std::function<AccessibleTree()> Describe;

  // True when the message was one of these; `result` is then its answer.
  bool HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result);
  // The focus has moved among the window's windowless parts: once the
  // message at hand is done, and so after whatever the system tells of the
  // window's own focus, readers are told which part has it, if the window
  // still has the focus.
  void FocusMoved(HWND window);
  // The window goes: the object answers no more and is let go.
  void Release();

 private:
  bool AnswerObjectRequest(HWND window, WPARAM wparam, LPARAM lparam, LRESULT& result);
  void RunAction(HWND window, long child);
  void TellFocusedPart(HWND window);

  AccessibleObject* object_ = nullptr;
  bool focus_told_soon_ = false;
};

// Tells screen readers that part `child` of a window's client area has got
// the focus (EVENT_OBJECT_FOCUS) or changed its state
// (EVENT_OBJECT_STATECHANGE): the system tells them only of windows.
void TellReaders(DWORD event, HWND window, long child);

}  // namespace rt
