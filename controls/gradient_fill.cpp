#include "gradient_fill.h"

#include "system_dll.h"

namespace controls {

namespace {

using GradientFillCall = BOOL(WINAPI*)(HDC, TRIVERTEX*, ULONG, void*, ULONG, ULONG);

// The host's one thread paints every button, so one lookup serves them all.
struct LoadedGradientFill {
  bool looked_up = false;
  GradientFillCall call = nullptr;
};

LoadedGradientFill g_gradient_fill;

}  // namespace

BOOL SystemGradientFill(HDC dc, TRIVERTEX* vertices, ULONG vertex_count, void* mesh, ULONG mesh_count,
                        ULONG mode) {
  if (!g_gradient_fill.looked_up) {
    g_gradient_fill.call = SystemDllFunction<GradientFillCall>(LoadSystemDll(L"msimg32.dll"), "GradientFill");
    g_gradient_fill.looked_up = true;
  }
  if (!g_gradient_fill.call) return FALSE;
  return g_gradient_fill.call(dc, vertices, vertex_count, mesh, mesh_count, mode);
}

}  // namespace controls
