// What every accessible object of the run time shares: reference counting,
// and an IDispatch without type information (readers call IAccessible
// directly). The object is deleted with its last reference.
#pragma once

#include <windows.h>

#include <oleacc.h>

namespace rt {

class AccessibleBase : public IAccessible {
 public:
  AccessibleBase(const AccessibleBase&) = delete;
  AccessibleBase& operator=(const AccessibleBase&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override;
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;

 protected:
  // Starts with one reference, the creator's.
  AccessibleBase() = default;
  virtual ~AccessibleBase() = default;

 private:
  LONG references_ = 1;
};

}  // namespace rt
