// A window's answer to screen readers: an IAccessible over what the window
// says of itself and its parts at the moment of each call (AccessibleTree).
// Child id 0 is the window, 1 to n its parts in reading order; a part that
// is a child window is handed over as that window's own object. What a
// reader needs no answer to is E_NOTIMPL.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <functional>

#include "accessible_base.h"
#include "accessible_item.h"

namespace rt {

class AccessibleObject final : public AccessibleBase {
 public:
  using Describer = std::function<AccessibleTree()>;
  // Asks the window to run the default action of a child id later.
  using ActionRequest = std::function<void(long child)>;

  // Starts with one reference, the creator's.
  AccessibleObject(HWND window, Describer describe, ActionRequest request_action);

  // The window has gone: every call from now on answers that the object is
  // no longer there, whoever still holds it.
  void Disconnect();

  // IAccessible
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focused) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selected) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* found) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

 private:
  ~AccessibleObject() override = default;

  // The window's description now; false when the object is disconnected or
  // the description failed.
  bool Snapshot(AccessibleTree& tree) const;
  // The item a child id names, after Snapshot; null for a bad id. A part
  // that is a child window is `*window_part` instead.
  const AccessibleItem* Item(const AccessibleTree& tree, const VARIANT& child, HWND* window_part) const;
  // Shared by the getters of one item's text or number.
  HRESULT ItemText(const VARIANT& child, std::wstring AccessibleItem::*field, BSTR* text) const;
  HRESULT ItemNumber(const VARIANT& child, long AccessibleItem::*field, VARIANT* number) const;

  HWND window_;
  Describer describe_;
  ActionRequest request_action_;
};

}  // namespace rt
