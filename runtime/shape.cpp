#include "shape.h"

#include "gdi_scope.h"

namespace rt {

namespace {

// Draws in the outline's bounds with its pen and mix mode, no fill.
template <class Drawing>
void DrawOutline(HDC dc, const Outline& outline, Drawing drawing) {
  GdiScope pen(dc);
  if (!pen.SelectNew(CreatePen(outline.BorderStyle == LineStyle::Dot ? PS_DOT : PS_SOLID, 1, RGB(0, 0, 0)))) return;
  pen.Select(GetStockObject(NULL_BRUSH));
  SetBkMode(dc, TRANSPARENT);
  if (outline.InvertDraw) SetROP2(dc, R2_NOT);
  drawing(outline.BoundsPixels());
}

}  // namespace

void Shape::Draw(HDC dc) const {
  DrawOutline(dc, *this, [dc](const RECT& box) { Rectangle(dc, box.left, box.top, box.right, box.bottom); });
}

void LineShape::Draw(HDC dc) const {
  DrawOutline(dc, *this, [dc](const RECT& box) {
    MoveToEx(dc, box.left, box.top, nullptr);
    LineTo(dc, box.right, box.bottom);
  });
}

}  // namespace rt
