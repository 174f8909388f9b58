// The GDI font of a font description, deleted with its holder.
#pragma once

#include <windows.h>

#include "font.h"

namespace rt {

class GdiFont {
 public:
  GdiFont() = default;
  explicit GdiFont(const Font& font) { Set(font); }
  ~GdiFont() { Release(); }
  GdiFont(const GdiFont&) = delete;
  GdiFont& operator=(const GdiFont&) = delete;

  void Set(const Font& font);
  HFONT Get() const { return font_; }

 private:
  void Release();
  HFONT font_ = nullptr;
};

}  // namespace rt
