#include "zoom_window.h"

#include "conversions.h"
#include "errors.h"

namespace host {

int16_t ZoomOriginX = 0;
int16_t ZoomOriginY = 0;

namespace {

RECT OriginRect() { return {ZoomOriginX, ZoomOriginY, ZoomOriginX, ZoomOriginY}; }

}  // namespace

void TakeZoomOrigin() {
  POINT cursor = {0, 0};
  if (!GetCursorPos(&cursor)) cursor = {0, 0};
  rt::SkipOnError([&] { ZoomOriginX = rt::ToInt16(cursor.x); });
  rt::SkipOnError([&] { ZoomOriginY = rt::ToInt16(cursor.y); });
}

void ZoomWindowOpen(HWND window) {
  const RECT from = OriginRect();
  RECT to = {};
  GetWindowRect(window, &to);
  DrawAnimatedRects(window, IDANI_CAPTION, &from, &to);
}

void ZoomWindowClose(HWND window) {
  RECT from = {};
  GetWindowRect(window, &from);
  const RECT to = OriginRect();
  DrawAnimatedRects(window, IDANI_CAPTION, &from, &to);
}

}  // namespace host
