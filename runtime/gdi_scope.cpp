#include "gdi_scope.h"

#include <algorithm>

namespace rt {

GdiScope::GdiScope(HDC dc) : GdiScope(dc, false) {}

GdiScope::GdiScope(HDC dc, bool owns_dc) : dc_(dc), saved_(dc ? SaveDC(dc) : 0), owns_dc_(owns_dc) {
  if (dc_ && saved_ == 0) failed_ = true;
}

GdiScope GdiScope::MemoryDc(HDC like) { return GdiScope(CreateCompatibleDC(like), true); }

GdiScope GdiScope::MemoryBitmap(HDC like, int width, int height) {
  GdiScope scope = MemoryDc(like);
  HDC screen = like ? nullptr : GetDC(nullptr);
  // A bitmap compatible with the memory DC itself would be monochrome.
  scope.SelectNew(CreateCompatibleBitmap(like ? like : screen, std::max(width, 1), std::max(height, 1)));
  if (screen) ReleaseDC(nullptr, screen);
  return scope;
}

GdiScope::~GdiScope() { Release(); }

GdiScope::GdiScope(GdiScope&& other) noexcept
    : dc_(other.dc_), saved_(other.saved_), owns_dc_(other.owns_dc_), failed_(other.failed_),
      made_(std::move(other.made_)) {
  other.dc_ = nullptr;
  other.made_.clear();
}

GdiScope& GdiScope::operator=(GdiScope&& other) noexcept {
  if (this != &other) {
    Release();
    dc_ = other.dc_;
    saved_ = other.saved_;
    owns_dc_ = other.owns_dc_;
    failed_ = other.failed_;
    made_ = std::move(other.made_);
    other.dc_ = nullptr;
    other.made_.clear();
  }
  return *this;
}

bool GdiScope::Select(HGDIOBJ object) {
  if (!dc_ || !object || !SelectObject(dc_, object)) {
    failed_ = true;
    return false;
  }
  return true;
}

bool GdiScope::SelectNew(HGDIOBJ object) {
  if (!object) {
    failed_ = true;
    return false;
  }
  made_.push_back(object);
  return Select(object);
}

void GdiScope::Release() {
  if (dc_ && saved_ != 0) RestoreDC(dc_, saved_);
  for (auto it = made_.rbegin(); it != made_.rend(); ++it) DeleteObject(*it);
  made_.clear();
  if (dc_ && owns_dc_) DeleteDC(dc_);
  dc_ = nullptr;
  saved_ = 0;
}

}  // namespace rt
