#include "swap_interval.h"

#include <cstring>

#include "gl_api.h"

namespace {

using ExtensionsStringArb = const char*(WINAPI*)(HDC dc);
using ExtensionsStringExt = const char*(WINAPI*)();
using SwapIntervalExt = BOOL(WINAPI*)(int interval);

// The driver's function of that name as the caller's type, or null.
template <typename Function>
Function DriverFunction(const char* name) {
  // Through the generic function type, which any function pointer may be cast to and from.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(g_gl.GetProcAddress(name)));
}

// The driver's WGL extensions, by either of the two calls that list them.
const char* WglExtensions(HDC dc) {
  if (auto arb = DriverFunction<ExtensionsStringArb>("wglGetExtensionsStringARB")) return arb(dc);
  if (auto ext = DriverFunction<ExtensionsStringExt>("wglGetExtensionsStringEXT")) return ext();
  return nullptr;
}

}  // namespace

bool ListsExtension(const char* list, const char* name) {
  if (!list) return false;
  const std::size_t length = std::strlen(name);
  for (const char* at = list; (at = std::strstr(at, name)) != nullptr; at += length) {
    const bool starts = at == list || at[-1] == ' ';
    const bool ends = at[length] == ' ' || at[length] == '\0';
    if (starts && ends) return true;
  }
  return false;
}

void WaitForDisplayOnSwap(HDC dc) {
  if (!ListsExtension(WglExtensions(dc), "WGL_EXT_swap_control")) return;
  if (auto swap_interval = DriverFunction<SwapIntervalExt>("wglSwapIntervalEXT")) swap_interval(1);
}
