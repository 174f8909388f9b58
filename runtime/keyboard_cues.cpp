#include "keyboard_cues.h"

namespace rt {

namespace {

const DWORD kCueFlags = UISF_HIDEFOCUS | UISF_HIDEACCEL;

}  // namespace

WPARAM ResolvedUiChange(WPARAM wparam, bool always_shown) {
  if (LOWORD(wparam) != UIS_INITIALIZE) return wparam;
  return MAKEWPARAM(always_shown ? UIS_CLEAR : UIS_SET, HIWORD(wparam));
}

DWORD UiStateAfter(DWORD state, WPARAM wparam) {
  const DWORD flags = HIWORD(wparam) & kCueFlags;
  switch (LOWORD(wparam)) {
    case UIS_SET: return state | flags;
    case UIS_CLEAR: return state & ~flags;
  }
  return state;
}

WORD CuesShownByKey(UINT message, WPARAM key) {
  if (message == WM_SYSKEYDOWN) return UISF_HIDEFOCUS | UISF_HIDEACCEL;
  if (message != WM_KEYDOWN) return 0;
  switch (key) {
    case VK_TAB:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      return UISF_HIDEFOCUS;
  }
  return 0;
}

bool KeyboardCuesAlwaysShown() {
  BOOL shown = FALSE;
  return SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &shown, 0) && shown;
}

}  // namespace rt
