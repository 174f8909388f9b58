// A windowless image: shows its picture at the picture's own size from the
// control's top-left corner, cut at the control's edges.
#pragma once

#include "picture.h"
#include "windowless.h"

namespace rt {

class Image : public Windowless {
 public:
  explicit Image(Container& parent) : Windowless(parent) {}

  const Picture& GetPicture() const { return picture_; }
  void SetPicture(const Picture& picture);

  void Draw(HDC dc) const override;

 private:
  Picture picture_;
};

}  // namespace rt
