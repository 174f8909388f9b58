// A picture of one colour, made as the programs' bitmaps are: compatible
// with the screen.
#pragma once

#include "gdi_scope.h"
#include "picture.h"
#include "solid_fill.h"

inline rt::Picture SolidPicture(COLORREF colour, int width, int height) {
  HDC screen = GetDC(nullptr);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, width, height);
  ReleaseDC(nullptr, screen);
  {
    rt::GdiScope dc = rt::GdiScope::MemoryDc(nullptr);
    if (dc.Select(bitmap)) rt::FillSolid(dc.Dc(), {0, 0, width, height}, colour);
  }
  return rt::Picture::FromBitmap(bitmap);
}
