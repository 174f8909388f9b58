#include "labelled_proxy.h"

#include "accessible_item.h"
#include "oleacc_library.h"

namespace rt {

namespace {

bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

}  // namespace

LabelledProxy::LabelledProxy(IAccessible* standard, HWND window, std::wstring name, long role)
    : standard_(standard), window_(window), name_(std::move(name)), role_(role) {
  if (FAILED(standard_->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&children_)))) children_ = nullptr;
}

LabelledProxy::~LabelledProxy() {
  if (children_) children_->Release();
  standard_->Release();
}

// Readers ask for IEnumVARIANT first to list the children; without it they
// number them 1 to n, which the standard object of a combo box does not
// answer for its edit field.
HRESULT LabelledProxy::QueryInterface(REFIID iid, void** object) {
  if (object && iid == IID_IEnumVARIANT) {
    if (!children_) {
      *object = nullptr;
      return E_NOINTERFACE;
    }
    *object = static_cast<IEnumVARIANT*>(this);
    AddRef();
    return S_OK;
  }
  return AccessibleBase::QueryInterface(iid, object);
}

// A child window comes as its own client object, as the run time's objects
// hand over theirs, not as the system's object of the window around it,
// which under Wine has no name and no role.
HRESULT LabelledProxy::Next(ULONG count, VARIANT* children, ULONG* fetched) {
  ULONG got = 0;
  const HRESULT result = children_->Next(count, children, &got);
  if (fetched) *fetched = got;
  if (FAILED(result)) return result;
  for (ULONG i = 0; i < got; ++i) {
    VARIANT& child = children[i];
    if (child.vt != VT_DISPATCH || !child.pdispVal) continue;
    IOleWindow* holder = nullptr;
    HWND window = nullptr;
    if (FAILED(child.pdispVal->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(&holder)))) continue;
    if (FAILED(holder->GetWindow(&window))) window = nullptr;
    holder->Release();
    if (!window || window == window_ || !IsChild(window_, window)) continue;
    IDispatch* client = WindowAccessible(window, OBJID_CLIENT);
    if (!client) continue;
    child.pdispVal->Release();
    child.pdispVal = client;
  }
  return result;
}
HRESULT LabelledProxy::Skip(ULONG count) { return children_->Skip(count); }
HRESULT LabelledProxy::Reset() { return children_->Reset(); }
HRESULT LabelledProxy::Clone(IEnumVARIANT** copy) { return children_->Clone(copy); }

HRESULT LabelledProxy::get_accName(VARIANT child, BSTR* name) {
  if (!IsSelf(child)) return standard_->get_accName(child, name);
  if (!name) return E_POINTER;
  *name = SysAllocStringLen(name_.data(), static_cast<UINT>(name_.size()));
  return *name ? S_OK : E_OUTOFMEMORY;
}

HRESULT LabelledProxy::get_accRole(VARIANT child, VARIANT* role) {
  if (!IsSelf(child)) return standard_->get_accRole(child, role);
  if (!role) return E_POINTER;
  role->vt = VT_I4;
  role->lVal = role_;
  return S_OK;
}

// The standard object's value; the control's text where it gives none.
HRESULT LabelledProxy::get_accValue(VARIANT child, BSTR* value) {
  const HRESULT standard = standard_->get_accValue(child, value);
  if (!IsSelf(child) || !value || (standard == S_OK && *value)) return standard;
  if (SUCCEEDED(standard) && *value) SysFreeString(*value);
  *value = nullptr;
  const int length = IsWindow(window_) ? GetWindowTextLengthW(window_) : 0;
  if (length <= 0) return S_FALSE;
  std::wstring text(length + 1, L'\0');
  text.resize(GetWindowTextW(window_, text.data(), length + 1));
  *value = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
  return *value ? S_OK : E_OUTOFMEMORY;
}

HRESULT LabelledProxy::get_accParent(IDispatch** parent) { return standard_->get_accParent(parent); }
HRESULT LabelledProxy::get_accChildCount(long* count) { return standard_->get_accChildCount(count); }
HRESULT LabelledProxy::get_accChild(VARIANT child, IDispatch** object) {
  return standard_->get_accChild(child, object);
}
HRESULT LabelledProxy::get_accDescription(VARIANT child, BSTR* description) {
  return standard_->get_accDescription(child, description);
}
HRESULT LabelledProxy::get_accState(VARIANT child, VARIANT* state) {
  const HRESULT standard = standard_->get_accState(child, state);
  if (standard == S_OK && state && state->vt == VT_I4 && !ReachesInput(window_))
    state->lVal = (state->lVal & ~(STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED)) | STATE_SYSTEM_UNAVAILABLE;
  return standard;
}
HRESULT LabelledProxy::get_accHelp(VARIANT child, BSTR* help) { return standard_->get_accHelp(child, help); }
HRESULT LabelledProxy::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
  return standard_->get_accHelpTopic(file, child, topic);
}
HRESULT LabelledProxy::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
  return standard_->get_accKeyboardShortcut(child, shortcut);
}
HRESULT LabelledProxy::get_accFocus(VARIANT* focused) { return standard_->get_accFocus(focused); }
HRESULT LabelledProxy::get_accSelection(VARIANT* selected) { return standard_->get_accSelection(selected); }
HRESULT LabelledProxy::get_accDefaultAction(VARIANT child, BSTR* action) {
  return standard_->get_accDefaultAction(child, action);
}
HRESULT LabelledProxy::accSelect(long flags, VARIANT child) {
  if (!ReachesInput(window_)) return DISP_E_MEMBERNOTFOUND;
  return standard_->accSelect(flags, child);
}
HRESULT LabelledProxy::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
  return standard_->accLocation(left, top, width, height, child);
}
HRESULT LabelledProxy::accNavigate(long direction, VARIANT start, VARIANT* end) {
  return standard_->accNavigate(direction, start, end);
}
HRESULT LabelledProxy::accHitTest(long x, long y, VARIANT* found) { return standard_->accHitTest(x, y, found); }
HRESULT LabelledProxy::accDoDefaultAction(VARIANT child) {
  if (!ReachesInput(window_)) return DISP_E_MEMBERNOTFOUND;
  return standard_->accDoDefaultAction(child);
}
HRESULT LabelledProxy::put_accName(VARIANT child, BSTR name) { return standard_->put_accName(child, name); }
HRESULT LabelledProxy::put_accValue(VARIANT child, BSTR value) { return standard_->put_accValue(child, value); }

LRESULT AnswerLabelledObjectRequest(HWND window, WPARAM wparam, LPARAM lparam, const std::wstring& name,
                                    long role) {
  if (static_cast<DWORD>(lparam) != static_cast<DWORD>(OBJID_CLIENT) || name.empty()) return 0;
  IAccessible* standard = StandardAccessible(window, OBJID_CLIENT);
  if (!standard) return 0;
  auto* proxy = new LabelledProxy(standard, window, name, role);
  const LRESULT answer = AnswerObjectRequest(wparam, proxy);
  // The reader's reference, if it got one, keeps it.
  proxy->Release();
  return answer;
}

}  // namespace rt
