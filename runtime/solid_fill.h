// Fills a rectangle with one colour; the brush lives only for the call.
#pragma once

#include <windows.h>

#include "gdi_scope.h"

namespace rt {

inline bool FillSolid(HDC dc, const RECT& area, COLORREF colour) {
  GdiScope brush(dc);
  return brush.SelectNew(CreateSolidBrush(colour)) &&
         PatBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, PATCOPY);
}

}  // namespace rt
