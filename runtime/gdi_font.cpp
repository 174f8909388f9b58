#include "gdi_font.h"

#include <cmath>
#include <string>

namespace rt {

namespace {

// Installed stand-ins for a Japanese face that this system lacks, nearest first.
const wchar_t* const kJapaneseFallbacks[] = {L"MS PGothic", L"Yu Gothic UI", L"Meiryo UI", L"Meiryo",
                                             L"IPAPGothic", L"VL PGothic"};

int CALLBACK NoteFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool FaceInstalled(HDC dc, const std::wstring& name) {
  if (!dc || name.empty() || name.size() >= LF_FACESIZE) return false;
  LOGFONTW wanted = {};
  wanted.lfCharSet = DEFAULT_CHARSET;
  name.copy(wanted.lfFaceName, name.size());
  bool found = false;
  EnumFontFamiliesExW(dc, &wanted, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
  return found;
}

// The face to ask GDI for: the named one, or for Shift-JIS text the first
// installed stand-in, so that Japanese captions keep a proportional font.
std::wstring FaceToUse(HDC dc, const Font& font) {
  if (font.Charset != SHIFTJIS_CHARSET || FaceInstalled(dc, font.Name)) return font.Name;
  for (const wchar_t* face : kJapaneseFallbacks)
    if (FaceInstalled(dc, face)) return face;
  return font.Name;
}

}  // namespace

void GdiFont::Set(const Font& font) {
  Release();
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
  const std::wstring face = FaceToUse(screen, font);
  if (screen) ReleaseDC(nullptr, screen);
  const int height = -static_cast<int>(std::lround(font.Size * dpi / 72.0));
  font_ = CreateFontW(height, 0, 0, 0, font.Weight, font.Italic, font.Underline, font.Strikethrough,
                      static_cast<DWORD>(font.Charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                      DEFAULT_PITCH | FF_DONTCARE, face.c_str());
}

void GdiFont::Release() {
  if (font_) DeleteObject(font_);
  font_ = nullptr;
}

}  // namespace rt
