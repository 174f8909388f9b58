// Swaps that wait for the display's refresh, so that no frame tears: swap
// interval 1 through the driver's WGL_EXT_swap_control, where it has it.
#pragma once

#include <windows.h>

// True when the name is one of the blank-separated names of the list (null: none).
bool ListsExtension(const char* list, const char* name);

// Asks for swap interval 1 on the current context, where the driver names
// WGL_EXT_swap_control among its extensions; without it, goes on as it is.
void WaitForDisplayOnSwap(HDC dc);
