#include "form.h"

#include <vector>

#include "application.h"
#include "conversions.h"
#include "environment.h"
#include "errors.h"
#include "keyboard_cues.h"

namespace rt {

namespace {

const wchar_t kFormClass[] = L"ZentropeForm";

}  // namespace

Form::Form(std::wstring caption) : caption_(std::move(caption)) {}

Form::~Form() { MarkUnloaded(); }

void Form::SetCaption(const std::wstring& caption) {
  caption_ = caption;
  if (hWnd()) SetWindowTextW(hWnd(), caption_.c_str());
}

DWORD Form::Style() const {
  DWORD style = WS_CLIPCHILDREN;
  if (Border == BorderStyle::None) return style;
  style |= WS_CAPTION;
  if (ControlBox) {
    style |= WS_SYSMENU;
    if (MinButton) style |= WS_MINIMIZEBOX;
    if (MaxButton) style |= WS_MAXIMIZEBOX;
  }
  return style;
}

DWORD Form::ExStyle() const { return ShowInTaskbar ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW; }

RECT Form::OuterTwipsToPixels() const {
  const double tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
  const int left = ToInt32(bounds_twips_.left / tx), top = ToInt32(bounds_twips_.top / ty);
  return {left, top, left + ToInt32((bounds_twips_.right - bounds_twips_.left) / tx),
          top + ToInt32((bounds_twips_.bottom - bounds_twips_.top) / ty)};
}

void Form::Load() {
  if (loaded_) return;
  if (!CreateContainerWindow(kFormClass, ExStyle(), Style(), caption_, OuterTwipsToPixels(), nullptr)) {
    throw Error(ErrorNumber::InvalidCall, "The form's window could not be created");
  }
  if (Border == BorderStyle::None) {
    // NOTE: Windows gives every overlapped window a caption when it is made;
    // take it away again so that the style holds no caption and no popup bit.
    SetWindowLongW(hWnd(), GWL_STYLE, static_cast<LONG>(Style()));
    const RECT bounds = OuterTwipsToPixels();
    SetWindowPos(hWnd(), nullptr, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  if (Icon) {
    SendMessageW(hWnd(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(Icon));
    SendMessageW(hWnd(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(Icon));
  }
  // As in the system's dialogs: no focus frame for a mouse user until the
  // keyboard is used, unless the system shows the cues always.
  SendMessageW(hWnd(), WM_UPDATEUISTATE, MAKEWPARAM(UIS_INITIALIZE, UISF_HIDEFOCUS | UISF_HIDEACCEL), 0);
  loaded_ = true;
  shown_ = false;
  FormLoaded(this);
  if (!EventsSuppressed()) OnLoad();
}

void Form::Show(bool modal) {
  Load();
  if (!loaded_ || !hWnd()) return;
  std::vector<HWND> disabled;
  if (modal) {
    for (Form* other : LoadedForms()) {
      if (other != this && other->hWnd() && IsWindowEnabled(other->hWnd())) {
        EnableWindow(other->hWnd(), FALSE);
        disabled.push_back(other->hWnd());
      }
    }
  }
  ShowWindow(hWnd(), SW_SHOWNORMAL);
  if (!shown_) {
    shown_ = true;
    RaiseResizeIfChanged();
  }
  if (!modal) return;
  MSG message;
  while (loaded_ && hWnd() && IsWindowVisible(hWnd()) && !ProcessEnding()) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got <= 0) {
      if (got == 0) PostQuitMessage(static_cast<int>(message.wParam));
      break;
    }
    if (PreviewKey(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  for (HWND window : disabled)
    if (IsWindow(window)) EnableWindow(window, TRUE);
}

bool Form::PreviewKey(const MSG& message) {
  if ((message.message != WM_KEYDOWN && message.message != WM_SYSKEYDOWN) || !message.hwnd) return false;
  for (Form* form : LoadedForms()) {
    HWND window = form->hWnd();
    if (!window || (message.hwnd != window && !IsChild(window, message.hwnd))) continue;
    // Tab, an arrow or Alt: the form shows its keyboard cues from now on.
    if (const WORD cues = CuesShownByKey(message.message, message.wParam))
      SendMessageW(window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, cues), 0);
    if (message.message != WM_KEYDOWN) return false;
    const LRESULT wants = SendMessageW(message.hwnd, WM_GETDLGCODE, message.wParam,
                                       reinterpret_cast<LPARAM>(&message));
    if (wants & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) return false;
    const bool repeated = (message.lParam & (1 << 30)) != 0;
    return !form->EventsSuppressed() && form->OnKeyPreview(static_cast<int>(message.wParam), repeated);
  }
  return false;
}

void Form::Unload(UnloadMode mode) {
  if (!loaded_ || unloading_) return;
  unloading_ = true;
  bool cancel = false;
  if (!EventsSuppressed()) {
    try {
      OnQueryUnload(cancel, mode);
      if (!cancel && loaded_) OnUnload(cancel);
    } catch (...) {
      unloading_ = false;
      throw;
    }
  }
  unloading_ = false;
  if (cancel || !loaded_) return;
  DestroyWithoutEvents();
}

void Form::DestroyWithoutEvents() {
  if (!loaded_) return;
  DestroyContainerWindow();
  MarkUnloaded();
}

void Form::OnWindowGone() {
  shown_ = false;
  MarkUnloaded();
}

void Form::MarkUnloaded() {
  if (!loaded_) return;
  loaded_ = false;
  FormUnloaded(this);
}

void Form::Move(double left, double top, double width, double height) {
  bounds_twips_ = {ToInt32(left), ToInt32(top), ToInt32(left + width), ToInt32(top + height)};
  if (!hWnd()) return;
  const RECT bounds = OuterTwipsToPixels();
  // A form made a child of another window is placed in its parent's client
  // area; SetWindowPos takes the coordinates the right way for both.
  SetWindowPos(hWnd(), nullptr, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::SetClientSizeTwips(double width, double height) {
  RECT outer = {0, 0, ToInt32(width / TwipsPerPixelX()), ToInt32(height / TwipsPerPixelY())};
  AdjustWindowRectEx(&outer, Style(), FALSE, ExStyle());
  const double tx = TwipsPerPixelX(), ty = TwipsPerPixelY();
  Move(Left(), Top(), (outer.right - outer.left) * tx, (outer.bottom - outer.top) * ty);
}

RECT Form::PlacedPixels() const {
  RECT rect = {};
  GetWindowRect(hWnd(), &rect);
  if (HWND parent = GetParent(hWnd()); parent && (GetWindowLongW(hWnd(), GWL_STYLE) & WS_CHILD))
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

double Form::Left() const {
  return hWnd() ? PlacedPixels().left * TwipsPerPixelX() : bounds_twips_.left;
}

double Form::Top() const {
  return hWnd() ? PlacedPixels().top * TwipsPerPixelY() : bounds_twips_.top;
}

double Form::Width() const {
  if (!hWnd()) return bounds_twips_.right - bounds_twips_.left;
  const RECT rect = PlacedPixels();
  return (rect.right - rect.left) * TwipsPerPixelX();
}

double Form::Height() const {
  if (!hWnd()) return bounds_twips_.bottom - bounds_twips_.top;
  const RECT rect = PlacedPixels();
  return (rect.bottom - rect.top) * TwipsPerPixelY();
}

LRESULT Form::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CLOSE:
      Unload(UnloadMode::ControlMenu);
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (wparam) Unload(UnloadMode::WindowsSession);
      return 0;
    case WM_ACTIVATE: {
      // The system's handling first: it puts the focus on the form itself.
      const LRESULT result = Container::HandleMessage(message, wparam, lparam);
      if (!EventsSuppressed()) OnActivate(LOWORD(wparam) != WA_INACTIVE);
      return result;
    }
  }
  return Container::HandleMessage(message, wparam, lparam);
}

}  // namespace rt
