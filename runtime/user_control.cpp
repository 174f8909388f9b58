#include "user_control.h"

#include "environment.h"

namespace rt {

UserControl::UserControl(Container& parent) : ChildControl(parent) { parent.AddChild(this); }

UserControl::~UserControl() { DestroyContainerWindow(); }

double UserControl::WidthTwips() const {
  RECT client = {};
  if (hWnd()) GetClientRect(hWnd(), &client);
  else client = {0, 0, BoundsPixels().right - BoundsPixels().left, 0};
  return client.right * TwipsPerPixelX();
}

double UserControl::HeightTwips() const {
  RECT client = {};
  if (hWnd()) GetClientRect(hWnd(), &client);
  else client = {0, 0, 0, BoundsPixels().bottom - BoundsPixels().top};
  return client.bottom * TwipsPerPixelY();
}

void UserControl::SetBackOpaque(bool opaque) {
  opaque_ = opaque;
  Refresh();
}

void UserControl::CreateIn(HWND parent_window) {
  ready_ = false;
  if (!CreateContainerWindow(L"ZentropeUserControl", 0,
                             WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_TABSTOP | StateStyle(), L"",
                             BoundsPixels(), parent_window)) {
    return;
  }
  if (stored_) OnReadProperties(*stored_);
  ready_ = true;
  RaiseResizeIfChanged();
}

void UserControl::PaintBackground(HDC dc, int width, int height) const {
  if (opaque_) {
    Container::PaintBackground(dc, width, height);
    return;
  }
  const RECT& bounds = BoundsPixels();
  Parent().RenderContent(dc, {bounds.left, bounds.top, bounds.left + width, bounds.top + height});
}

LRESULT UserControl::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SETFOCUS:
      if (!EventsSuppressed()) OnGotFocus();
      return 0;
    case WM_KILLFOCUS:
      if (!EventsSuppressed()) OnLostFocus();
      return 0;
    case WM_LBUTTONDOWN:
      if (GetFocus() != hWnd()) SetFocus(hWnd());
      break;
  }
  return Container::HandleMessage(message, wparam, lparam);
}

}  // namespace rt
