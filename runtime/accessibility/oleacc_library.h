// The calls of oleacc.dll the run time answers screen readers with. The DLL
// is loaded by its full path in the system folder when first needed, never
// imported: the programs import only DLLs every Windows has in its known
// set, and a system without it simply has no screen-reader support. Loading
// it also puts the calling thread into a COM apartment, which handing
// objects to readers needs.
#pragma once

#include <windows.h>

#include <oleacc.h>

namespace rt {

// Where oleacc.dll is loaded from: the system folder, or in a test a
// stand-in loader (null: the system folder again). What was loaded before
// is forgotten; the functions the loader's module lacks are never called.
using DllLoader = HMODULE (*)(const wchar_t* file_name);
void SetOleaccLoader(DllLoader loader);

// The answer to WM_GETOBJECT (its wParam) that hands `object` to the reader;
// 0, the system's own answer, when oleacc is not there or the call fails.
LRESULT AnswerObjectRequest(WPARAM wparam, IAccessible* object);

// Windows' own object for a window (OBJID_CLIENT, OBJID_WINDOW), referenced;
// null when there is none.
IAccessible* StandardAccessible(HWND window, LONG object_id);

// The object a window gives a reader for `object_id`, its own or Windows'
// one, referenced; null when there is none.
IDispatch* WindowAccessible(HWND window, LONG object_id);

}  // namespace rt
