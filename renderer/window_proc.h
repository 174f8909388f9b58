// The renderer window's message handling: the key table and the active flag.
#pragma once

#include <windows.h>

struct RendererInput {
  bool KeyDown[256] = {};
  bool WindowActive = true;
};

// Handles one message of the renderer window for the given input state.
LRESULT HandleRendererMessage(RendererInput& input, HWND window, UINT message, WPARAM wparam,
                              LPARAM lparam);
