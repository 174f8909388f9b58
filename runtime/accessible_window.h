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
  // The window goes: the object answers no more and is let go.
  void Release();

 private:
  void RunAction(long child);

  AccessibleObject* object_ = nullptr;
};

// Tells screen readers that part `child` of a window's client area has got
// the focus (EVENT_OBJECT_FOCUS) or changed its state
// (EVENT_OBJECT_STATECHANGE): the system tells them only of windows.
void TellReaders(DWORD event, HWND window, long child);

}  // namespace rt
