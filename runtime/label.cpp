#include "label.h"

#include "container.h"
#include "gdi_scope.h"
#include "solid_fill.h"

namespace rt {

Label::Label(Container& parent, std::wstring caption)
    : Windowless(parent), caption_(std::move(caption)), font_(parent.GetFont()), back_colour_(parent.BackColor()) {
  gdi_font_.Set(font_);
}

void Label::SetCaption(const std::wstring& caption) {
  caption_ = caption;
  FitToText();
  Invalidate();
}

void Label::SetFont(const Font& font) {
  font_ = font;
  gdi_font_.Set(font_);
  FitToText();
  Invalidate();
}

void Label::SetForeColor(COLORREF colour) {
  fore_colour_ = colour;
  Invalidate();
}

void Label::SetBackColor(COLORREF colour) {
  back_colour_ = colour;
  Invalidate();
}

void Label::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

void Label::SetAlignment(Alignment alignment) {
  alignment_ = alignment;
  Invalidate();
}

void Label::SetWordWrap(bool wrap) {
  word_wrap_ = wrap;
  FitToText();
  Invalidate();
}

void Label::SetAutoSize(bool auto_size) {
  auto_size_ = auto_size;
  FitToText();
}

void Label::SetBorder(bool single_line) {
  border_ = single_line;
  FitToText();
  Invalidate();
}

UINT Label::TextFormat() const {
  UINT format = DT_NOPREFIX;
  if (alignment_ == Alignment::Center) format |= DT_CENTER;
  format |= word_wrap_ ? DT_WORDBREAK : DT_SINGLELINE;
  return format;
}

void Label::FitToText() {
  if (!auto_size_) return;
  GdiScope measure = GdiScope::MemoryDc(nullptr);
  if (!measure.Select(gdi_font_.Get())) return;
  RECT text = {0, 0, BoundsPixels().right - BoundsPixels().left, 0};
  DrawTextW(measure.Dc(), caption_.c_str(), static_cast<int>(caption_.size()), &text,
            (TextFormat() & ~DT_CENTER) | DT_CALCRECT);
  const int frame = border_ ? 2 : 0;
  const RECT& bounds = BoundsPixels();
  SetBoundsPixels({bounds.left, bounds.top, bounds.left + text.right + frame, bounds.top + text.bottom + frame});
}

void Label::Draw(HDC dc) const {
  RECT box = BoundsPixels();
  GdiScope scope(dc);
  IntersectClipRect(dc, box.left, box.top, box.right, box.bottom);
  if (!transparent_) FillSolid(dc, box, back_colour_);
  if (border_) {
    FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    InflateRect(&box, -1, -1);
  }
  scope.Select(gdi_font_.Get());
  SetBkMode(dc, TRANSPARENT);
  const int length = static_cast<int>(caption_.size());
  if (Enabled()) {
    SetTextColor(dc, fore_colour_);
    DrawTextW(dc, caption_.c_str(), length, &box, TextFormat());
  } else {
    // The disabled-text look: grey letters over a light shadow.
    RECT shadow = box;
    OffsetRect(&shadow, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_3DHILIGHT));
    DrawTextW(dc, caption_.c_str(), length, &shadow, TextFormat());
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
    DrawTextW(dc, caption_.c_str(), length, &box, TextFormat());
  }
}

}  // namespace rt
