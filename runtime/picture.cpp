#include "picture.h"

namespace rt {

Picture::Bitmap::~Bitmap() {
  if (Handle) DeleteObject(Handle);
}

Picture Picture::FromBitmap(HBITMAP bitmap) {
  Picture picture;
  if (!bitmap) return picture;
  BITMAP info = {};
  if (!GetObjectW(bitmap, sizeof info, &info)) {
    DeleteObject(bitmap);
    return picture;
  }
  picture.bitmap_ = std::make_shared<Bitmap>();
  picture.bitmap_->Handle = bitmap;
  picture.bitmap_->Width = info.bmWidth;
  picture.bitmap_->Height = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
  return picture;
}

Picture Picture::FromBitmapResource(HINSTANCE module, int id) {
  return FromBitmap(static_cast<HBITMAP>(
      LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

}  // namespace rt
