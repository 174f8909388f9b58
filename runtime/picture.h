// A picture held by images, picture holders and drawing surfaces: a bitmap
// shared by every holder of a copy.
#pragma once

#include <windows.h>

#include <memory>

namespace rt {

class Picture {
 public:
  Picture() = default;
  // Takes ownership of the bitmap.
  static Picture FromBitmap(HBITMAP bitmap);
  // A bitmap resource of the module; an empty picture when there is none.
  static Picture FromBitmapResource(HINSTANCE module, int id);

  HBITMAP Handle() const { return bitmap_ ? bitmap_->Handle : nullptr; }
  int Width() const { return bitmap_ ? bitmap_->Width : 0; }   // pixels
  int Height() const { return bitmap_ ? bitmap_->Height : 0; }  // pixels
  explicit operator bool() const { return bitmap_ != nullptr; }

 private:
  struct Bitmap {
    HBITMAP Handle = nullptr;
    int Width = 0;
    int Height = 0;
    ~Bitmap();
  };
  std::shared_ptr<Bitmap> bitmap_;
};

}  // namespace rt
