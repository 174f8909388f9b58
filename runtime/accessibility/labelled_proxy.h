// Windows' own object for a standard control (CreateStdAccessibleObject),
// with the name of the label beside it. The standard object names a control
// by the label window before it; the labels here have no window, so without
// this the control would have no name. It also gives the role and the value
// Windows' object gives such a control, which Wine's leaves out; everything
// else is the standard object's, its children and their enumeration
// included. While the control cannot be reached (behind a modal dialog) it
// is unavailable and does nothing.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>

#include "accessible_base.h"

namespace rt {

class LabelledProxy final : public AccessibleBase, public IEnumVARIANT {
 public:
  // Takes over the reference to `standard`; starts with one of its own.
  LabelledProxy(IAccessible* standard, HWND window, std::wstring name, long role);

  // IUnknown, for both interfaces: IEnumVARIANT where the standard object
  // enumerates its children.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return AccessibleBase::AddRef(); }
  ULONG STDMETHODCALLTYPE Release() override { return AccessibleBase::Release(); }

  // IEnumVARIANT: the standard object's enumeration of its children.
  HRESULT STDMETHODCALLTYPE Next(ULONG count, VARIANT* children, ULONG* fetched) override;
  HRESULT STDMETHODCALLTYPE Skip(ULONG count) override;
  HRESULT STDMETHODCALLTYPE Reset() override;
  HRESULT STDMETHODCALLTYPE Clone(IEnumVARIANT** copy) override;

  // IAccessible: name, role and value of the control itself are this
  // object's; the rest, and all of its children, the standard object's.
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
  ~LabelledProxy() override;

  IAccessible* standard_;
  IEnumVARIANT* children_ = nullptr;  // the standard object's, if it has one
  HWND window_;
  std::wstring name_;
  long role_;
};

// Answers WM_GETOBJECT for a standard control's client area with its
// standard object named `name` and given `role`; 0 (the system's own answer)
// for other objects or when there is no standard object.
LRESULT AnswerLabelledObjectRequest(HWND window, WPARAM wparam, LPARAM lparam, const std::wstring& name, long role);

}  // namespace rt
