// GradientFill of the system folder's msimg32.dll, loaded on the first call
// rather than imported, so that a DLL of its name beside the host is never
// run. Where the DLL or the function cannot be had, the call fails (FALSE)
// as GradientFill itself fails, and draws nothing.
#pragma once

#include <windows.h>

namespace controls {

BOOL SystemGradientFill(HDC dc, TRIVERTEX* vertices, ULONG vertex_count, void* mesh, ULONG mesh_count,
                        ULONG mode);

}  // namespace controls
