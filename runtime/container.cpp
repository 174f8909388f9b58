#include "container.h"

#include <windowsx.h>

#include <algorithm>

#include "application.h"
#include "child_control.h"
#include "conversions.h"
#include "environment.h"
#include "gdi_scope.h"
#include "keyboard_cues.h"
#include "solid_fill.h"
#include "timer.h"
#include "windowless.h"

namespace rt {

namespace {

int ShiftFromKeys(WPARAM keys) {
  int shift = 0;
  if (keys & MK_SHIFT) shift |= kShiftKey;
  if (keys & MK_CONTROL) shift |= kCtrlKey;
  if (GetKeyState(VK_MENU) < 0) shift |= kAltKey;
  return shift;
}

int ButtonsFromKeys(WPARAM keys) {
  int buttons = 0;
  if (keys & MK_LBUTTON) buttons |= kLeftButton;
  if (keys & MK_RBUTTON) buttons |= kRightButton;
  if (keys & MK_MBUTTON) buttons |= kMiddleButton;
  return buttons;
}

}  // namespace

Container::Container() : back_colour_(GetSysColor(COLOR_BTNFACE)) {}

Container::~Container() { DestroyContainerWindow(); }

double Container::ScaleWidth() const {
  RECT client = {};
  if (window_) GetClientRect(window_, &client);
  return FromPixelsX(client.right);
}

double Container::ScaleHeight() const {
  RECT client = {};
  if (window_) GetClientRect(window_, &client);
  return FromPixelsY(client.bottom);
}

int Container::ToPixelsX(double value) const {
  return scale_mode_ == ScaleMode::Pixels ? ToInt32(value) : ToInt32(value / TwipsPerPixelX());
}

int Container::ToPixelsY(double value) const {
  return scale_mode_ == ScaleMode::Pixels ? ToInt32(value) : ToInt32(value / TwipsPerPixelY());
}

double Container::FromPixelsX(int pixels) const {
  return scale_mode_ == ScaleMode::Pixels ? pixels : pixels * TwipsPerPixelX();
}

double Container::FromPixelsY(int pixels) const {
  return scale_mode_ == ScaleMode::Pixels ? pixels : pixels * TwipsPerPixelY();
}

void Container::SetBackColor(COLORREF colour) {
  back_colour_ = colour;
  Cls();
}

void Container::Cls() {
  if (!image_) return;
  FillSolid(image_.Dc(), {0, 0, image_size_.cx, image_size_.cy}, back_colour_);
  InvalidateImage();
}

void Container::Line(double x1, double y1, double x2, double y2, COLORREF colour) {
  if (!image_) return;
  GdiScope pen(image_.Dc());
  if (!pen.SelectNew(CreatePen(PS_SOLID, 1, colour))) return;
  MoveToEx(pen.Dc(), ToPixelsX(x1), ToPixelsY(y1), nullptr);
  LineTo(pen.Dc(), ToPixelsX(x2), ToPixelsY(y2));
  InvalidateImage();
}

void Container::Refresh() {
  if (!window_) return;
  InvalidateRect(window_, nullptr, FALSE);
  UpdateWindow(window_);
}

void Container::InvalidateImage() {
  if (window_) InvalidateRect(window_, nullptr, FALSE);
}

void Container::InvalidatePixels(const RECT& area) {
  if (window_) InvalidateRect(window_, &area, FALSE);
}

void Container::AddWindowless(Windowless* control) { windowless_.push_back(control); }

void Container::RemoveWindowless(Windowless* control) {
  windowless_.erase(std::remove(windowless_.begin(), windowless_.end(), control), windowless_.end());
  if (mouse_target_ == control) mouse_target_ = nullptr;
}

void Container::AddChild(ChildControl* control) {
  children_.push_back(control);
  if (window_) control->CreateIn(window_);
}

void Container::RemoveChild(ChildControl* control) {
  children_.erase(std::remove(children_.begin(), children_.end(), control), children_.end());
}

void Container::AddTimer(Timer* timer) {
  timers_.push_back(timer);
  if (window_) timer->Start();
}

void Container::RemoveTimer(Timer* timer) {
  timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end());
}

bool Container::EventsSuppressed() const { return ProcessEnding(); }

bool Container::CreateContainerWindow(const wchar_t* class_name, DWORD ex_style, DWORD style,
                                      const std::wstring& title, const RECT& bounds, HWND parent) {
  if (window_) return true;
  WNDCLASSEXW existing = {};
  existing.cbSize = sizeof existing;
  if (!GetClassInfoExW(ProgramInstance(), class_name, &existing)) {
    WNDCLASSEXW window_class = {};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = WindowProc;
    window_class.hInstance = ProgramInstance();
    window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    window_class.lpszClassName = class_name;
    RegisterClassExW(&window_class);
  }
  CreateWindowExW(ex_style, class_name, title.c_str(), style, bounds.left, bounds.top, bounds.right - bounds.left,
                  bounds.bottom - bounds.top, parent, nullptr, ProgramInstance(), this);
  if (!window_) return false;
  RECT client = {};
  GetClientRect(window_, &client);
  GrowImage(client.right, client.bottom);
  for (ChildControl* child : children_) child->CreateIn(window_);
  for (Timer* timer : timers_) timer->Start();
  return true;
}

void Container::DestroyContainerWindow() {
  if (window_) DestroyWindow(window_);
}

void Container::RaiseResizeIfChanged() {
  RECT client = {};
  if (!window_ || !GetClientRect(window_, &client)) return;
  if (client.right == reported_size_.cx && client.bottom == reported_size_.cy) return;
  reported_size_ = {client.right, client.bottom};
  if (!EventsSuppressed()) OnResize();
}

void Container::GrowImage(int width, int height) {
  width = std::max<int>(width, image_size_.cx);
  height = std::max<int>(height, image_size_.cy);
  if (image_ && width == image_size_.cx && height == image_size_.cy) return;
  // A failed grow keeps the image there is.
  GdiScope grown = GdiScope::MemoryBitmap(nullptr, width, height);
  if (!grown) return;
  FillSolid(grown.Dc(), {0, 0, width, height}, back_colour_);
  if (image_) BitBlt(grown.Dc(), 0, 0, image_size_.cx, image_size_.cy, image_.Dc(), 0, 0, SRCCOPY);
  image_ = std::move(grown);
  image_size_ = {width, height};
}

void Container::ReleaseImage() {
  image_ = GdiScope(nullptr);
  image_size_ = {0, 0};
}

void Container::PaintBackground(HDC dc, int width, int height) const {
  FillSolid(dc, {0, 0, width, height}, back_colour_);
  if (image_) BitBlt(dc, 0, 0, std::min<int>(width, image_size_.cx), std::min<int>(height, image_size_.cy),
                     image_.Dc(), 0, 0, SRCCOPY);
}

void Container::RenderContent(HDC dc, const RECT& area) const {
  const int width = area.right - area.left, height = area.bottom - area.top;
  RECT client = {};
  if (window_) GetClientRect(window_, &client);
  const int full_width = std::max<int>(client.right, area.right);
  const int full_height = std::max<int>(client.bottom, area.bottom);
  GdiScope full = GdiScope::MemoryBitmap(dc, full_width, full_height);
  if (!full) return;
  PaintBackground(full.Dc(), full_width, full_height);
  for (const Windowless* control : windowless_)
    if (control->Visible()) control->Draw(full.Dc());
  BitBlt(dc, 0, 0, width, height, full.Dc(), area.left, area.top, SRCCOPY);
}

void Container::Paint() {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window_, &paint);
  RECT client = {};
  GetClientRect(window_, &client);
  RenderContent(dc, client);
  EndPaint(window_, &paint);
}

Windowless* Container::WindowlessAt(POINT point) const {
  for (auto it = windowless_.rbegin(); it != windowless_.rend(); ++it)
    if ((*it)->HitTest(point)) return *it;
  return nullptr;
}

void Container::HandleMouse(UINT message, WPARAM wparam, LPARAM lparam) {
  const POINT point = {GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  const int shift = ShiftFromKeys(wparam);
  const int held = ButtonsFromKeys(wparam);
  int button = 0;
  bool down = false;
  switch (message) {
    case WM_LBUTTONDOWN: button = kLeftButton; down = true; break;
    case WM_RBUTTONDOWN: button = kRightButton; down = true; break;
    case WM_MBUTTONDOWN: button = kMiddleButton; down = true; break;
    case WM_LBUTTONUP: button = kLeftButton; break;
    case WM_RBUTTONUP: button = kRightButton; break;
    case WM_MBUTTONUP: button = kMiddleButton; break;
    default: break;
  }
  const bool pressed_before = mouse_target_ || mouse_on_self_;
  if (down && !pressed_before) {
    mouse_target_ = WindowlessAt(point);
    mouse_on_self_ = mouse_target_ == nullptr;
    SetCapture(window_);
  }
  Windowless* target = (mouse_target_ || mouse_on_self_) ? mouse_target_ : WindowlessAt(point);
  const double x = FromPixelsX(point.x), y = FromPixelsY(point.y);
  if (target) {
    const double left = FromPixelsX(target->BoundsPixels().left), top = FromPixelsY(target->BoundsPixels().top);
    if (message == WM_MOUSEMOVE) {
      if (target->MouseMove) target->MouseMove(held, shift, x - left, y - top);
    } else if (down) {
      if (target->MouseDown) target->MouseDown(button, shift, x - left, y - top);
    } else {
      if (target->MouseUp) target->MouseUp(button, shift, x - left, y - top);
      if (button == kLeftButton && target->Click && PtInRect(&target->BoundsPixels(), point)) target->Click();
    }
  } else if (message == WM_MOUSEMOVE) {
    OnMouseMove(held, shift, x, y);
  } else if (down) {
    OnMouseDown(button, shift, x, y);
  } else {
    OnMouseUp(button, shift, x, y);
  }
  if (!down && message != WM_MOUSEMOVE && held == 0) {
    mouse_target_ = nullptr;
    mouse_on_self_ = false;
    if (window_ && GetCapture() == window_) ReleaseCapture();
  }
}

bool Container::HandleSetCursor(LPARAM lparam) {
  if (CurrentMousePointer() == MousePointer::Hourglass) {
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
    return true;
  }
  if (LOWORD(lparam) != HTCLIENT) return false;
  POINT point = {};
  GetCursorPos(&point);
  ScreenToClient(window_, &point);
  Windowless* control = WindowlessAt(point);
  if (!control || !control->MouseIcon) return false;
  SetCursor(control->MouseIcon);
  return true;
}

// NOTE: the system's own handling of the UI state is not there under Wine;
// these windows keep theirs themselves, and hand it on to every child.
void Container::UpdateUiState(WPARAM wparam) {
  wparam = ResolvedUiChange(wparam, KeyboardCuesAlwaysShown());
  const DWORD next = UiStateAfter(ui_state_, wparam);
  if (next != ui_state_) {
    ui_state_ = next;
    InvalidateRect(window_, nullptr, FALSE);
  }
  for (HWND child = GetWindow(window_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    SendMessageW(child, WM_UPDATEUISTATE, wparam, 0);
}

// A child window asks its parent; the top-level window changes the state of
// its whole family when the change changes anything.
void Container::ChangeUiState(WPARAM wparam) {
  HWND parent = GetParent(window_);
  if (parent && (GetWindowLongW(window_, GWL_STYLE) & WS_CHILD)) {
    SendMessageW(parent, WM_CHANGEUISTATE, wparam, 0);
    return;
  }
  wparam = ResolvedUiChange(wparam, KeyboardCuesAlwaysShown());
  if (UiStateAfter(ui_state_, wparam) != ui_state_) SendMessageW(window_, WM_UPDATEUISTATE, wparam, 0);
}

LRESULT Container::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (LRESULT answer = 0; accessible_.HandleMessage(window_, message, wparam, lparam, answer)) return answer;
  switch (message) {
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_SIZE:
      GrowImage(LOWORD(lparam), HIWORD(lparam));
      if (RaisesResize()) RaiseResizeIfChanged();
      return 0;
    case WM_TIMER:
      for (Timer* timer : timers_) {
        if (reinterpret_cast<UINT_PTR>(timer) == wparam) {
          if (!EventsSuppressed()) timer->Fire();
          break;
        }
      }
      return 0;
    case WM_SETCURSOR:
      if (reinterpret_cast<HWND>(wparam) == window_ && HandleSetCursor(lparam)) return TRUE;
      break;
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
      if (!EventsSuppressed()) HandleMouse(message, wparam, lparam);
      return 0;
    case WM_QUERYUISTATE:
      return ui_state_;
    case WM_UPDATEUISTATE:
      UpdateUiState(wparam);
      return 0;
    case WM_CHANGEUISTATE:
      ChangeUiState(wparam);
      return 0;
    case WM_CAPTURECHANGED:
      if (reinterpret_cast<HWND>(lparam) != window_) {
        mouse_target_ = nullptr;
        mouse_on_self_ = false;
      }
      return 0;
  }
  return DefWindowProcW(window_, message, wparam, lparam);
}

LRESULT CALLBACK Container::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Container*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    self->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Container*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    for (Timer* timer : self->timers_) timer->Stop();
    self->window_ = nullptr;
    self->reported_size_ = {-1, -1};
    self->mouse_target_ = nullptr;
    self->mouse_on_self_ = false;
    self->ReleaseImage();
    self->accessible_.Release();
    self->OnWindowGone();
    return DefWindowProcW(window, message, wparam, lparam);
  }
  // An error that an event handler did not handle ends that handler only; it
  // must not unwind through the system's frames.
  try {
    return self->HandleMessage(message, wparam, lparam);
  } catch (...) {
    return 0;
  }
}

}  // namespace rt
