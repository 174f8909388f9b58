// GDI objects selected into a device context for as long as the holder
// lives. On leaving, the context's saved state comes back (which deselects
// every object and undoes mode changes), the objects made for the holder are
// deleted, last made first, and a memory DC of the holder's own goes last.
#pragma once

#include <windows.h>

#include <vector>

namespace rt {

class GdiScope {
 public:
  // Works in a context that stays the caller's.
  explicit GdiScope(HDC dc);
  // A memory DC of its own, compatible with `like` (null: the screen).
  static GdiScope MemoryDc(HDC like);
  // A memory DC of its own with a new bitmap of at least 1 x 1 pixels,
  // compatible with `like` (null: the screen), selected into it.
  static GdiScope MemoryBitmap(HDC like, int width, int height);
  ~GdiScope();
  GdiScope(GdiScope&& other) noexcept;
  GdiScope& operator=(GdiScope&& other) noexcept;
  GdiScope(const GdiScope&) = delete;
  GdiScope& operator=(const GdiScope&) = delete;

  HDC Dc() const { return dc_; }
  // False when the context, or an object made for it, could not be made.
  explicit operator bool() const { return dc_ != nullptr && !failed_; }

  // Selects an object that stays its owner's (a stock object, a picture's
  // bitmap, a font).
  bool Select(HGDIOBJ object);
  // Selects an object made for this holder, which deletes it; the result of
  // the create call is checked here: false when it made nothing.
  bool SelectNew(HGDIOBJ object);

 private:
  GdiScope(HDC dc, bool owns_dc);
  void Release();

  HDC dc_ = nullptr;
  int saved_ = 0;
  bool owns_dc_ = false;
  bool failed_ = false;
  std::vector<HGDIOBJ> made_;
};

}  // namespace rt
