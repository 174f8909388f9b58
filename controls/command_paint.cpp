#include "command_paint.h"

#include "gradient_fill.h"

namespace controls {

namespace {

TRIVERTEX Vertex(int x, int y, COLORREF colour) {
  TRIVERTEX v = {};
  v.x = x;
  v.y = y;
  v.Red = static_cast<COLOR16>(GetRValue(colour) << 8);
  v.Green = static_cast<COLOR16>(GetGValue(colour) << 8);
  v.Blue = static_cast<COLOR16>(GetBValue(colour) << 8);
  v.Alpha = 0;
  return v;
}

}  // namespace

bool PaintGradient(HDC dc, int width_px, int height_px, bool inverted) {
  const COLORREF top = inverted ? kGradientShade : kGradientLight;
  const COLORREF bottom = inverted ? kGradientLight : kGradientShade;
  TRIVERTEX vertices[2] = {Vertex(0, 0, top), Vertex(width_px - 1, height_px - 1, bottom)};
  // The rectangle names its corners the other way round; GradientFill orders
  // them by position, so vertex 0 still gives the top row.
  GRADIENT_RECT rect = {1, 0};
  return SystemGradientFill(dc, vertices, 2, &rect, 1, GRADIENT_FILL_RECT_V) != FALSE;
}

void CopyFramePieces(HDC dc, int width_twips, int height_twips, TwipsPerPixel scale, HDC picture_dc) {
  const int old_mode = SetStretchBltMode(dc, COLORONCOLOR);
  for (const FramePiece& piece : FramePieces(width_twips, height_twips, scale)) {
    const PixelRect& d = piece.Destination;
    const PixelRect& s = piece.Source;
    // A button narrower or lower than its two corners has no room for a band.
    if (d.Width <= 0 || d.Height <= 0) continue;
    StretchBlt(dc, d.Left, d.Top, d.Width, d.Height, picture_dc, s.Left, s.Top, s.Width, s.Height,
               SRCCOPY);
  }
  SetStretchBltMode(dc, old_mode);
}

}  // namespace controls
