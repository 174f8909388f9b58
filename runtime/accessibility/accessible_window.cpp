#include "accessible_window.h"

#include "accessible_object.h"
#include "oleacc_library.h"

namespace rt {

namespace {

// RegisterWindowMessage gives numbers from here on.
const UINT kFirstRegisteredMessage = 0xC000;

// Posted to the window with the child id whose default action is to run.
UINT ActionMessage() { return RegisterWindowMessageW(L"Zentrope.AccessibleAction"); }

// Posted to the window to tell readers where its focus is now.
UINT FocusMessage() { return RegisterWindowMessageW(L"Zentrope.AccessibleFocus"); }

}  // namespace

bool AccessibleWindow::HandleMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  if (!Describe) return false;
  if (message == WM_GETOBJECT) return AnswerObjectRequest(window, wparam, lparam, result);
  // Only registered messages are ours: no atom is looked up for the others.
  if (message < kFirstRegisteredMessage) return false;
  if (message == ActionMessage()) {
    RunAction(window, static_cast<long>(wparam));
  } else if (message == FocusMessage()) {
    focus_told_soon_ = false;
    TellFocusedPart(window);
  } else {
    return false;
  }
  result = 0;
  return true;
}

bool AccessibleWindow::AnswerObjectRequest(HWND window, WPARAM wparam, LPARAM lparam, LRESULT& result) {
  if (static_cast<DWORD>(lparam) != static_cast<DWORD>(OBJID_CLIENT)) return false;
  if (!object_) {
    object_ = new AccessibleObject(
        window, [this] { return Describe(); },
        [window](long child) { PostMessageW(window, ActionMessage(), static_cast<WPARAM>(child), 0); });
  }
  result = rt::AnswerObjectRequest(wparam, object_);
  return result != 0;
}

// The window's description when the action runs, not when it was asked for:
// a part disabled in between, or behind a modal dialog opened in between
// (by an earlier action), does nothing.
void AccessibleWindow::RunAction(HWND window, long child) {
  AccessibleTree tree = Describe();
  if (!ReachesInput(window)) MarkUnreachable(tree);
  const AccessibleItem* item = nullptr;
  if (child == CHILDID_SELF) item = &tree.Self;
  else if (child > 0 && static_cast<size_t>(child) <= tree.Parts.size()) item = &tree.Parts[child - 1];
  if (!item || !item->Act || item->Window || (item->State & STATE_SYSTEM_UNAVAILABLE)) return;
  item->Act();
}

void AccessibleWindow::FocusMoved(HWND window) {
  if (!Describe || !window || focus_told_soon_) return;
  focus_told_soon_ = PostMessageW(window, FocusMessage(), 0, 0) != FALSE;
}

void AccessibleWindow::TellFocusedPart(HWND window) {
  if (GetFocus() != window) return;
  const AccessibleTree tree = Describe();
  for (size_t i = 0; i < tree.Parts.size(); ++i) {
    if (tree.Parts[i].Window || !(tree.Parts[i].State & STATE_SYSTEM_FOCUSED)) continue;
    TellReaders(EVENT_OBJECT_FOCUS, window, static_cast<long>(i + 1));
    return;
  }
}

void TellReaders(DWORD event, HWND window, long child) {
  if (window) NotifyWinEvent(event, window, OBJID_CLIENT, child);
}

void AccessibleWindow::Release() {
  focus_told_soon_ = false;
  if (!object_) return;
  object_->Disconnect();
  object_->Release();
  object_ = nullptr;
}

}  // namespace rt
