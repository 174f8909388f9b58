#include "image.h"

#include <algorithm>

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
  HDC source = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(source, picture_.Handle());
  BitBlt(dc, box.left, box.top, width, height, source, 0, 0, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
}

}  // namespace rt
