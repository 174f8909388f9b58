// Windowless outline shapes: a rectangle and a line. They take no mouse
// input; the container gets it.
#pragma once

#include "windowless.h"

namespace rt {

enum class LineStyle { Solid, Dot };

class Shape : public Windowless {
 public:
  explicit Shape(Container& parent) : Windowless(parent) {}

  COLORREF BorderColor = RGB(0, 0, 0);
  LineStyle BorderStyle = LineStyle::Solid;
  // Inverts what lies under the outline instead of drawing a colour.
  bool InvertDraw = false;

  void Draw(HDC dc) const override;

 protected:
  bool TakesMouse() const override { return false; }
};

class LineShape : public Windowless {
 public:
  explicit LineShape(Container& parent) : Windowless(parent) {}

  // End points in the parent's scale.
  void SetPoints(double x1, double y1, double x2, double y2);

  COLORREF BorderColor = RGB(0, 0, 0);
  LineStyle BorderStyle = LineStyle::Solid;
  bool InvertDraw = false;

  void Draw(HDC dc) const override;

 protected:
  bool TakesMouse() const override { return false; }

 private:
  POINT from_ = {0, 0};
  POINT to_ = {0, 0};
};

}  // namespace rt
