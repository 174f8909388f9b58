// The renderer window's procedure and message handling: the key table and
// the active flag.
#pragma once

#include <windows.h>

struct RendererInput {
  bool KeyDown[256] = {};
  bool WindowActive = true;
};

// Handles one message of the renderer window for the given input state.
LRESULT HandleRendererMessage(RendererInput& input, HWND window, UINT message, WPARAM wparam,
                              LPARAM lparam);

// The procedure of the renderer's window class: the message handling on the
// program's one set of state (renderer.h).
LRESULT CALLBACK RendererWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
