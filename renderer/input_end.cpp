#include "input_end.h"

#include <windows.h>

#include <cstdlib>

namespace {

bool IsPress(unsigned message) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:  // Alt, F10 and keys held with Alt
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK:
    case WM_XBUTTONDBLCLK:
    case WM_MOUSEWHEEL:
    case WM_MOUSEHWHEEL:
      return true;
  }
  return false;
}

constexpr long kKeyWasDown = 1L << 30;

bool IsKeyRepeat(unsigned message, long lparam) {
  return (message == WM_KEYDOWN || message == WM_SYSKEYDOWN) && (lparam & kKeyWasDown);
}

}  // namespace

void SetCursorStart(AnyInputEnd& watch, int x, int y) {
  watch.CursorStartKnown = true;
  watch.CursorStartX = x;
  watch.CursorStartY = y;
}

bool IsKeyOrMouseInput(unsigned message) { return IsPress(message) || message == WM_MOUSEMOVE; }

bool InputEndsRun(AnyInputEnd& watch, unsigned message, long lparam, bool cursor_known, int x, int y) {
  if (!watch.On) return false;
  if (IsPress(message)) return !IsKeyRepeat(message, lparam);
  if (message != WM_MOUSEMOVE || !cursor_known) return false;
  if (!watch.CursorStartKnown) {
    SetCursorStart(watch, x, y);
    return false;
  }
  return std::abs(x - watch.CursorStartX) > kCursorSlack || std::abs(y - watch.CursorStartY) > kCursorSlack;
}
