#include "oleacc_library.h"

#include "system_dll.h"

namespace rt {

namespace {

using LresultFromObjectCall = LRESULT(WINAPI*)(REFIID, WPARAM, LPUNKNOWN);
using CreateStdAccessibleObjectCall = HRESULT(WINAPI*)(HWND, LONG, REFIID, void**);
using AccessibleObjectFromWindowCall = HRESULT(WINAPI*)(HWND, DWORD, REFIID, void**);
using CoInitializeExCall = HRESULT(WINAPI*)(LPVOID, DWORD);

struct Oleacc {
  bool tried = false;
  LresultFromObjectCall lresult_from_object = nullptr;
  CreateStdAccessibleObjectCall create_std_accessible_object = nullptr;
  AccessibleObjectFromWindowCall accessible_object_from_window = nullptr;
};

// Loaded once and kept to the end of the process: the objects it made may
// outlive any window.
Oleacc g_oleacc;
DllLoader g_load_oleacc = LoadSystemDll;

// The objects are handed to readers through COM, which the thread that
// answers them must have joined, as a single-threaded apartment so that the
// readers' calls come in through its messages. The thread stays in it to
// the end of the process, as long as a reader may hold an object.
void JoinComApartment() {
  HMODULE ole32 = LoadSystemDll(L"ole32.dll");  // already there for oleacc
  if (!ole32) return;
  auto join = SystemDllFunction<CoInitializeExCall>(ole32, "CoInitializeEx");
  if (join) join(nullptr, COINIT_APARTMENTTHREADED);
}

// Called on the thread of the windows that answer readers.
const Oleacc& LoadedOleacc() {
  if (g_oleacc.tried) return g_oleacc;
  g_oleacc.tried = true;
  HMODULE module = g_load_oleacc(L"oleacc.dll");
  if (!module) return g_oleacc;
  JoinComApartment();
  g_oleacc.lresult_from_object = SystemDllFunction<LresultFromObjectCall>(module, "LresultFromObject");
  g_oleacc.create_std_accessible_object =
      SystemDllFunction<CreateStdAccessibleObjectCall>(module, "CreateStdAccessibleObject");
  g_oleacc.accessible_object_from_window =
      SystemDllFunction<AccessibleObjectFromWindowCall>(module, "AccessibleObjectFromWindow");
  return g_oleacc;
}

}  // namespace

void SetOleaccLoader(DllLoader loader) {
  g_load_oleacc = loader ? loader : LoadSystemDll;
  g_oleacc = Oleacc();
}

LRESULT AnswerObjectRequest(WPARAM wparam, IAccessible* object) {
  const Oleacc& oleacc = LoadedOleacc();
  if (!oleacc.lresult_from_object || !object) return 0;
  const LRESULT result = oleacc.lresult_from_object(IID_IAccessible, wparam, object);
  // A failure comes back as a negative HRESULT; the system answers instead.
  return result < 0 ? 0 : result;
}

IAccessible* StandardAccessible(HWND window, LONG object_id) {
  const Oleacc& oleacc = LoadedOleacc();
  IAccessible* object = nullptr;
  if (!oleacc.create_std_accessible_object ||
      FAILED(oleacc.create_std_accessible_object(window, object_id, IID_IAccessible,
                                                 reinterpret_cast<void**>(&object))))
    return nullptr;
  return object;
}

IDispatch* WindowAccessible(HWND window, LONG object_id) {
  const Oleacc& oleacc = LoadedOleacc();
  IDispatch* object = nullptr;
  if (!oleacc.accessible_object_from_window ||
      FAILED(oleacc.accessible_object_from_window(window, static_cast<DWORD>(object_id), IID_IDispatch,
                                                  reinterpret_cast<void**>(&object))))
    return nullptr;
  return object;
}

}  // namespace rt
