// The full-screen window, the display-mode switch, the pixel format and the
// GL context that the frame loop draws into.
#pragma once

#include <windows.h>

#include "view_fit.h"

struct GlWindow {
  bool FullScreen = true;
  // The display was switched to the mode asked for; otherwise the window
  // covers the primary monitor at its own mode, the cloud fitted into it.
  bool DisplaySwitched = false;
  int SwitchedWidth = 0, SwitchedHeight = 0;  // the mode switched to
  CloudView View;
  HINSTANCE ModuleInstance = nullptr;
  HWND RendererWindow = nullptr;
  HDC WindowDc = nullptr;
  HGLRC GlContext = nullptr;
};

extern const char kRendererClassName[];  // "OpenGL"

// True when the window is shown, the context current and the GL state set;
// false after undoing whatever had been set up. Full screen, the display is
// switched to width x height x colour_bits unless keep_resolution is set or
// the display refuses the mode; then the window covers the primary monitor.
bool CreateRendererWindow(GlWindow& window, WNDPROC window_proc, const char* title,
                          int width, int height, int colour_bits, bool full_screen, bool keep_resolution);

// After a display change in a run that keeps the screen's mode, or in a
// switched run once another program's mode change has taken the primary
// monitor from the size switched to: the window covers the primary monitor
// again, the cloud fitted into it. A switched window whose display is still
// that size is left alone.
void FollowPrimaryMonitor(GlWindow& window);

// Restores the display and the cursor, then releases in reverse order.
void DestroyRendererWindow(GlWindow& window);

// The viewport and the perspective of the view (FitCloudView).
void SetProjection(const CloudView& view);
bool InitGlState();

// The request handed to ChoosePixelFormat and SetPixelFormat.
PIXELFORMATDESCRIPTOR PixelFormatRequest(int colour_bits);
// The record handed to ChangeDisplaySettingsA.
DEVMODEA DisplayModeRequest(int width, int height, int colour_bits);
