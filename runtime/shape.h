// Windowless outline shapes: a rectangle and a line. They take no mouse
// input; the container gets it.
#pragma once

#include "windowless.h"

namespace rt {

enum class LineStyle { Solid, Dot };

// What both outlines have: the black pen they are drawn with, and no mouse
// input.
class Outline : public Windowless {
 public:
  LineStyle BorderStyle = LineStyle::Solid;
  // Inverts what lies under the outline instead of drawing a colour.
  bool InvertDraw = false;

 protected:
  explicit Outline(Container& parent) : Windowless(parent) {}
  bool TakesMouse() const override { return false; }
};

class Shape : public Outline {
 public:
  explicit Shape(Container& parent) : Outline(parent) {}

  void Draw(HDC dc) const override;
};

// A line from the top-left to the bottom-right corner of its bounds.
class LineShape : public Outline {
 public:
  explicit LineShape(Container& parent) : Outline(parent) {}

  void Draw(HDC dc) const override;
};

}  // namespace rt
