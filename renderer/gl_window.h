// The full-screen window, the display-mode switch, the pixel format and the
// GL context that the frame loop draws into.
#pragma once

#include <windows.h>

struct GlWindow {
  bool FullScreen = true;
  HINSTANCE ModuleInstance = nullptr;
  HWND RendererWindow = nullptr;
  HDC WindowDc = nullptr;
  HGLRC GlContext = nullptr;
};

extern const char kRendererClassName[];  // "OpenGL"

// True when the window is shown, the context current and the GL state set;
// false after undoing whatever had been set up.
bool CreateRendererWindow(GlWindow& window, WNDPROC window_proc, const char* title,
                          int width, int height, int colour_bits, bool full_screen);

// Restores the display and the cursor, then releases in reverse order.
void DestroyRendererWindow(GlWindow& window);

void SetProjection(int width, int height);
bool InitGlState();

// The request handed to ChoosePixelFormat and SetPixelFormat.
PIXELFORMATDESCRIPTOR PixelFormatRequest(int colour_bits);
// The record handed to ChangeDisplaySettingsA.
DEVMODEA DisplayModeRequest(int width, int height, int colour_bits);
