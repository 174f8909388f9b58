#include "accessible_object.h"

#include "oleacc_library.h"

namespace rt {

namespace {

void SetChildId(VARIANT* variant, long id) {
  variant->vt = VT_I4;
  variant->lVal = id;
}

bool Contains(const RECT& bounds, long x, long y) {
  return x >= bounds.left && x < bounds.right && y >= bounds.top && y < bounds.bottom;
}

bool HoldsFocus(HWND window) {
  HWND focus = GetFocus();
  return focus && (focus == window || IsChild(window, focus));
}

// A child window's own object as a VARIANT; its child id when it has none.
void SetWindowPart(VARIANT* variant, HWND window, long id) {
  if (IDispatch* object = WindowAccessible(window, OBJID_CLIENT)) {
    variant->vt = VT_DISPATCH;
    variant->pdispVal = object;
    return;
  }
  SetChildId(variant, id);
}

}  // namespace

AccessibleObject::AccessibleObject(HWND window, Describer describe, ActionRequest request_action)
    : window_(window), describe_(std::move(describe)), request_action_(std::move(request_action)) {}

void AccessibleObject::Disconnect() {
  window_ = nullptr;
  describe_ = nullptr;
  request_action_ = nullptr;
}

bool AccessibleObject::Snapshot(AccessibleTree& tree) const {
  if (!describe_) return false;
  // No error may leave through a call from another process.
  try {
    tree = describe_();
    if (!ReachesInput(window_)) MarkUnreachable(tree);
    return true;
  } catch (...) {
    return false;
  }
}

const AccessibleItem* AccessibleObject::Item(const AccessibleTree& tree, const VARIANT& child,
                                             HWND* window_part) const {
  *window_part = nullptr;
  if (child.vt != VT_I4 || child.lVal < 0 || static_cast<size_t>(child.lVal) > tree.Parts.size()) return nullptr;
  if (child.lVal == CHILDID_SELF) return &tree.Self;
  const AccessibleItem& part = tree.Parts[child.lVal - 1];
  *window_part = part.Window;
  return &part;
}

// --- IAccessible --------------------------------------------------------

HRESULT AccessibleObject::get_accParent(IDispatch** parent) {
  if (!parent) return E_POINTER;
  *parent = nullptr;
  if (!describe_) return RPC_E_DISCONNECTED;
  // The window's own object, as with every client area.
  *parent = WindowAccessible(window_, OBJID_WINDOW);
  return *parent ? S_OK : S_FALSE;
}

HRESULT AccessibleObject::get_accChildCount(long* count) {
  if (!count) return E_POINTER;
  *count = 0;
  AccessibleTree tree;
  if (!Snapshot(tree)) return RPC_E_DISCONNECTED;
  *count = static_cast<long>(tree.Parts.size());
  return S_OK;
}

HRESULT AccessibleObject::get_accChild(VARIANT child, IDispatch** object) {
  if (!object) return E_POINTER;
  *object = nullptr;
  AccessibleTree tree;
  if (!Snapshot(tree)) return RPC_E_DISCONNECTED;
  HWND window_part = nullptr;
  const AccessibleItem* item = Item(tree, child, &window_part);
  if (!item || item == &tree.Self) return E_INVALIDARG;
  if (!window_part) return S_FALSE;  // a simple part, answered here by its id
  *object = WindowAccessible(window_part, OBJID_CLIENT);
  return *object ? S_OK : S_FALSE;
}

HRESULT AccessibleObject::ItemText(const VARIANT& child, std::wstring AccessibleItem::*field, BSTR* text) const {
  if (!text) return E_POINTER;
  *text = nullptr;
  AccessibleTree tree;
  if (!Snapshot(tree)) return RPC_E_DISCONNECTED;
  HWND window_part = nullptr;
  const AccessibleItem* item = Item(tree, child, &window_part);
  if (!item || window_part) return E_INVALIDARG;
  const std::wstring& value = item->*field;
  if (value.empty()) return S_FALSE;
  *text = SysAllocStringLen(value.data(), static_cast<UINT>(value.size()));
  return *text ? S_OK : E_OUTOFMEMORY;
}

HRESULT AccessibleObject::ItemNumber(const VARIANT& child, long AccessibleItem::*field, VARIANT* number) const {
  if (!number) return E_POINTER;
  VariantInit(number);
  AccessibleTree tree;
  if (!Snapshot(tree)) return RPC_E_DISCONNECTED;
  HWND window_part = nullptr;
  const AccessibleItem* item = Item(tree, child, &window_part);
  if (!item || window_part) return E_INVALIDARG;
  SetChildId(number, item->*field);
  return S_OK;
}

HRESULT AccessibleObject::get_accName(VARIANT child, BSTR* name) {
  return ItemText(child, &AccessibleItem::Name, name);
}

HRESULT AccessibleObject::get_accValue(VARIANT child, BSTR* value) {
  return ItemText(child, &AccessibleItem::Value, value);
}

HRESULT AccessibleObject::get_accDefaultAction(VARIANT child, BSTR* action) {
  return ItemText(child, &AccessibleItem::DefaultAction, action);
}

HRESULT AccessibleObject::get_accRole(VARIANT child, VARIANT* role) {
  return ItemNumber(child, &AccessibleItem::Role, role);
}

HRESULT AccessibleObject::get_accState(VARIANT child, VARIANT* state) {
  return ItemNumber(child, &AccessibleItem::State, state);
}

HRESULT AccessibleObject::get_accDescription(VARIANT, BSTR* description) {
  if (description) *description = nullptr;
  return E_NOTIMPL;
}

HRESULT AccessibleObject::get_accHelp(VARIANT, BSTR* help) {
  if (help) *help = nullptr;
  return E_NOTIMPL;
}

HRESULT AccessibleObject::get_accHelpTopic(BSTR* file, VARIANT, long* topic) {
  if (file) *file = nullptr;
  if (topic) *topic = 0;
  return E_NOTIMPL;
}

HRESULT AccessibleObject::get_accKeyboardShortcut(VARIANT, BSTR* shortcut) {
  if (shortcut) *shortcut = nullptr;
  return E_NOTIMPL;
}

// The part with the focus: a child window that holds it, or a part that
// says it is focused; the window itself when it has the focus alone.
HRESULT AccessibleObject::get_accFocus(VARIANT* focused) {
  if (!focused) return E_POINTER;
  VariantInit(focused);
  AccessibleTree tree;
  if (!Snapshot(tree)) return RPC_E_DISCONNECTED;
  for (size_t i = 0; i < tree.Parts.size(); ++i) {
    const AccessibleItem& part = tree.Parts[i];
    const long id = static_cast<long>(i + 1);
    if (part.Window ? HoldsFocus(part.Window) : (part.State & STATE_SYSTEM_FOCUSED) != 0) {
      if (part.Window) SetWindowPart(focused, part.Window, id);
      else SetChildId(focused, id);
      return S_OK;
    }
  }
  if ((tree.Self.State & STATE_SYSTEM_FOCUSED) || (window_ && GetFocus() == window_)) {
    SetChildId(focused, CHILDID_SELF);
    return S_OK;
  }
  return S_FALSE;
}

HRESULT AccessibleObject::get_accSelection(VARIANT* selected) {
  if (selected) VariantInit(selected);
  return E_NOTIMPL;
}

// Only moving the focus, to a part that takes it, and at once: the reader
// asks where the focus is next.
HRESULT AccessibleObject::accSelect(long flags, VARIANT child) {
  AccessibleTree tree;
  if (!Snapshot(tree)) return RPC_E_DISCONNECTED;
  HWND window_part = nullptr;
  const AccessibleItem* item = Item(tree, child, &window_part);
  if (!item || window_part) return E_INVALIDARG;
  if (flags != SELFLAG_TAKEFOCUS || !item->TakeFocus || (item->State & STATE_SYSTEM_UNAVAILABLE))
    return DISP_E_MEMBERNOTFOUND;
  item->TakeFocus();
  return S_OK;
}

HRESULT AccessibleObject::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
  if (!left || !top || !width || !height) return E_POINTER;
  *left = *top = *width = *height = 0;
  AccessibleTree tree;
  if (!Snapshot(tree)) return RPC_E_DISCONNECTED;
  HWND window_part = nullptr;
  const AccessibleItem* item = Item(tree, child, &window_part);
  if (!item || window_part) return E_INVALIDARG;
  *left = item->Bounds.left;
  *top = item->Bounds.top;
  *width = item->Bounds.right - item->Bounds.left;
  *height = item->Bounds.bottom - item->Bounds.top;
  return S_OK;
}

HRESULT AccessibleObject::accNavigate(long, VARIANT, VARIANT* end) {
  if (end) VariantInit(end);
  return E_NOTIMPL;
}

// The part under a point of the screen, or the window itself there.
HRESULT AccessibleObject::accHitTest(long x, long y, VARIANT* found) {
  if (!found) return E_POINTER;
  VariantInit(found);
  AccessibleTree tree;
  if (!Snapshot(tree)) return RPC_E_DISCONNECTED;
  if (!Contains(tree.Self.Bounds, x, y)) return S_FALSE;
  for (size_t i = 0; i < tree.Parts.size(); ++i) {
    const AccessibleItem& part = tree.Parts[i];
    const long id = static_cast<long>(i + 1);
    RECT bounds = part.Bounds;
    if (part.Window && !GetWindowRect(part.Window, &bounds)) continue;
    if (!Contains(bounds, x, y)) continue;
    if (part.Window) SetWindowPart(found, part.Window, id);
    else SetChildId(found, id);
    return S_OK;
  }
  SetChildId(found, CHILDID_SELF);
  return S_OK;
}

// Only asks for the action: it runs once this call has returned, so that a
// reader is never held while, say, a modal dialog it opens is shown.
HRESULT AccessibleObject::accDoDefaultAction(VARIANT child) {
  AccessibleTree tree;
  if (!Snapshot(tree)) return RPC_E_DISCONNECTED;
  HWND window_part = nullptr;
  const AccessibleItem* item = Item(tree, child, &window_part);
  if (!item || window_part) return E_INVALIDARG;
  if (!item->Act || (item->State & STATE_SYSTEM_UNAVAILABLE)) return DISP_E_MEMBERNOTFOUND;
  if (request_action_) request_action_(child.lVal);
  return S_OK;
}

HRESULT AccessibleObject::put_accName(VARIANT, BSTR) { return E_NOTIMPL; }
HRESULT AccessibleObject::put_accValue(VARIANT, BSTR) { return E_NOTIMPL; }

}  // namespace rt
