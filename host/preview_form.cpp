#include "preview_form.h"

#include <cstdint>
#include <memory>

#include "application.h"
#include "asset_ids.h"
#include "conversions.h"
#include "environment.h"
#include "errors.h"

namespace host {

const wchar_t kPreviewFormTitle[] = L"Preview Window";

namespace {

std::unique_ptr<Zentrope_R> g_preview_form;

// A preview that is not a child of the given window would stay on the
// desktop with nothing to end it: such a form goes at once.
bool StaysChildOf(Zentrope_R& form, HWND parent) {
  const HWND window = form.hWnd();
  if (window && GetParent(window) == parent && (GetWindowLongA(window, GWL_STYLE) & WS_CHILD)) return true;
  form.DestroyWithoutEvents();
  return false;
}

}  // namespace

Zentrope_R::Zentrope_R() : rt::Form(kPreviewFormTitle) {
  Border = rt::BorderStyle::None;
  ControlBox = MinButton = MaxButton = false;
  ShowInTaskbar = false;
  SetBackColor(RGB(0, 0, 0));
  SetScaleMode(rt::ScaleMode::Pixels);
  Img_Prev.Move(0, 0, 152, 112);
  Img_Prev.SetPicture(rt::Picture::FromBitmapResource(rt::ProgramInstance(), IDB_PREVIEW));
}

void Zentrope_R::OnUnload(bool& /*cancel*/) { PostMessageA(hWnd(), WM_CLOSE, 0, 0); }

HWND PreviewParentOf(const std::wstring& command_line) {
  const std::wstring text = command_line.size() > 3 ? command_line.substr(3) : std::wstring();
  const double number = rt::RoundHalfEven(rt::LeadingNumber(text));
  // Handles are 32 bits, written signed or unsigned.
  if (!(number >= -2147483648.0 && number <= 4294967295.0)) return nullptr;
  const auto bits = static_cast<uint32_t>(static_cast<int64_t>(number));
  return reinterpret_cast<HWND>(static_cast<uintptr_t>(bits));
}

bool SetUpPreview(Zentrope_R& form, const std::wstring& command_line) {
  const HWND parent = PreviewParentOf(command_line);
  // The desktop is a window too, but a form made its child would cover the
  // whole screen with nothing to end it; the display settings never pass it.
  if (!parent || !IsWindow(parent) || parent == GetDesktopWindow()) return false;
  RECT area = {};
  // The area may go before it is measured: the form is then given no size.
  if (!GetWindowRect(parent, &area)) area = {};
  // An area too large for 16 bits of twips leaves that side at 0.
  int16_t width = 0, height = 0;
  rt::SkipOnError([&] { width = rt::ToInt16((area.right - area.left) * rt::TwipsPerPixelX()); });
  rt::SkipOnError([&] { height = rt::ToInt16((area.bottom - area.top) * rt::TwipsPerPixelY()); });
  // A form whose window cannot be made is not a child of the area either.
  rt::SkipOnError([&] { form.Load(); });
  if (form.hWnd()) {
    const LONG style = GetWindowLongA(form.hWnd(), GWL_STYLE);
    SetWindowLongA(form.hWnd(), GWL_STYLE, style | WS_CHILD);
    SetParent(form.hWnd(), parent);
  }
  if (!StaysChildOf(form, parent)) return false;
  form.Move(0, 0, width, height);
  form.Img_Prev.Move(0, 0, width / rt::TwipsPerPixelX(), height / rt::TwipsPerPixelY());
  // The area may have gone meanwhile; showing would then make a new window.
  if (!StaysChildOf(form, parent)) return false;
  form.Show();
  return true;
}

// The form ends with its window: when the display settings destroy the
// preview area, or close the form.
void ShowPreview(const std::wstring& command_line) {
  g_preview_form = std::make_unique<Zentrope_R>();
  if (!SetUpPreview(*g_preview_form, command_line)) rt::EndProcess();
}

}  // namespace host
