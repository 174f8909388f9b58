// A windowless text label.
#pragma once

#include <string>

#include "font.h"
#include "gdi_font.h"
#include "windowless.h"

namespace rt {

enum class Alignment { Left, Center };

class Label : public Windowless {
 public:
  explicit Label(Container& parent, std::wstring caption = L"");

  const std::wstring& Caption() const { return caption_; }
  void SetCaption(const std::wstring& caption);
  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font);
  COLORREF ForeColor() const { return fore_colour_; }
  void SetForeColor(COLORREF colour);
  void SetBackColor(COLORREF colour);
  // A transparent label shows what lies under it between its letters.
  void SetTransparent(bool transparent);
  void SetAlignment(Alignment alignment);
  void SetWordWrap(bool wrap);
  // Sized to its text from now on.
  void SetAutoSize(bool auto_size);
  void SetBorder(bool single_line);

  void Draw(HDC dc) const override;

 private:
  void FitToText();
  UINT TextFormat() const;

  std::wstring caption_;
  Font font_;
  GdiFont gdi_font_;
  COLORREF fore_colour_ = RGB(0, 0, 0);
  COLORREF back_colour_;
  bool transparent_ = false;
  Alignment alignment_ = Alignment::Left;
  bool word_wrap_ = false;
  bool auto_size_ = false;
  bool border_ = false;
};

}  // namespace rt
