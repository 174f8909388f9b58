#include "gdi_font.h"

#include <cmath>

namespace rt {

void GdiFont::Set(const Font& font) {
  Release();
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  const int height = -static_cast<int>(std::lround(font.Size * dpi / 72.0));
  font_ = CreateFontW(height, 0, 0, 0, font.Weight, font.Italic, font.Underline, font.Strikethrough,
                      static_cast<DWORD>(font.Charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                      DEFAULT_PITCH | FF_DONTCARE, font.Name.c_str());
}

void GdiFont::Release() {
  if (font_) DeleteObject(font_);
  font_ = nullptr;
}

}  // namespace rt
