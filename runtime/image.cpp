#include "image.h"

#include <algorithm>

#include "gdi_scope.h"

namespace rt {

void Image::SetPicture(const Picture& picture) {
  picture_ = picture;
  Invalidate();
}

void Image::Draw(HDC dc) const {
  if (!picture_) return;
  const RECT& box = BoundsPixels();
  const int width = std::min<int>(picture_.Width(), box.right - box.left);
  const int height = std::min<int>(picture_.Height(), box.bottom - box.top);
  if (width <= 0 || height <= 0) return;
  GdiScope source = GdiScope::MemoryDc(dc);
  if (source.Select(picture_.Handle())) BitBlt(dc, box.left, box.top, width, height, source.Dc(), 0, 0, SRCCOPY);
}

}  // namespace rt
