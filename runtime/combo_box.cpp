#include "combo_box.h"

#include <oleacc.h>

#include "container.h"
#include "accessibility/labelled_proxy.h"

namespace rt {

namespace {

// Room below the edit field for the open list.
const int kListHeight = 200;

}  // namespace

ComboBox::ComboBox(Container& parent) : ChildControl(parent) {
  gdi_font_.Set(parent.GetFont());
  parent.AddChild(this);
}

ComboBox::~ComboBox() {
  if (HWND window = ControlWindow()) DestroyWindow(window);
}

HWND ComboBox::ControlWindow() const {
  // The window goes with its parent's without telling us.
  return window_ && IsWindow(window_) ? window_ : nullptr;
}

std::wstring ComboBox::Text() const {
  HWND window = ControlWindow();
  if (!window) return text_;
  std::wstring text(GetWindowTextLengthW(window) + 1, L'\0');
  text.resize(GetWindowTextW(window, text.data(), static_cast<int>(text.size())));
  return text;
}

void ComboBox::SetText(const std::wstring& text) {
  text_ = text;
  if (HWND window = ControlWindow()) SetWindowTextW(window, text.c_str());
}

void ComboBox::AddItem(const std::wstring& item) {
  items_.push_back(item);
  if (HWND window = ControlWindow()) SendMessageW(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

void ComboBox::SetFont(const Font& font) {
  gdi_font_.Set(font);
  if (HWND window = ControlWindow()) SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(gdi_font_.Get()), TRUE);
}

void ComboBox::PlaceWindow(HWND window, const RECT& bounds) {
  MoveWindow(window, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top + kListHeight,
             TRUE);
}

void ComboBox::CreateIn(HWND parent_window) {
  const RECT& bounds = BoundsPixels();
  window_ = CreateWindowExW(0, L"COMBOBOX", L"",
                            WS_CHILD | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN | CBS_AUTOHSCROLL | StateStyle(),
                            bounds.left, bounds.top, bounds.right - bounds.left,
                            bounds.bottom - bounds.top + kListHeight, parent_window, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
  if (!window_) return;
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(gdi_font_.Get()), FALSE);
  for (const std::wstring& item : items_)
    SendMessageW(window_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  SetWindowTextW(window_, text_.c_str());
  Subclass();
}

void ComboBox::Subclass() {
  COMBOBOXINFO info = {};
  info.cbSize = sizeof info;
  if (GetComboBoxInfo(window_, &info) && info.hwndItem) edit_ = info.hwndItem;
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  combo_proc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
  if (!edit_) return;
  SetWindowLongPtrW(edit_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  edit_proc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(edit_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
}

LRESULT CALLBACK ComboBox::SubclassProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* self = reinterpret_cast<ComboBox*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!self) return DefWindowProcW(window, message, wparam, lparam);
  const bool edit = window == self->edit_;
  if (message == WM_GETOBJECT) {
    const long role = edit ? ROLE_SYSTEM_TEXT : ROLE_SYSTEM_COMBOBOX;
    if (LRESULT answer = AnswerLabelledObjectRequest(window, wparam, lparam, self->accessible_name_, role))
      return answer;
  }
  return CallWindowProcW(edit ? self->edit_proc_ : self->combo_proc_, window, message, wparam, lparam);
}

}  // namespace rt
