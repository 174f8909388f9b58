#include "window_proc.h"

#include "gl_window.h"
#include "renderer.h"

static void SetKey(RendererInput& input, WPARAM key, bool down) {
  if (key < 256) input.KeyDown[key] = down;
}

LRESULT HandleRendererMessage(RendererInput& input, HWND window, UINT message, WPARAM wparam,
                              LPARAM lparam) {
  switch (message) {
    case WM_ACTIVATE:
      // Only the minimized flag counts: another program in front keeps drawing.
      input.WindowActive = HIWORD(wparam) == 0;
      return 0;
    case WM_SYSCOMMAND:
      if (wparam == SC_SCREENSAVE || wparam == SC_MONITORPOWER) return 0;
      break;
    case WM_CLOSE:
      PostQuitMessage(0);
      return 0;
    case WM_KEYDOWN:
      SetKey(input, wparam, true);
      return 0;
    case WM_KEYUP:
      SetKey(input, wparam, false);
      return 0;
    case WM_SIZE:
      SetProjection(LOWORD(lparam), HIWORD(lparam));
      return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

LRESULT CALLBACK RendererWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // A monitor came, went or moved: the covers follow it.
  if (message == WM_DISPLAYCHANGE) UpdateMonitorCovers(g_renderer.covers);
  return HandleRendererMessage(g_renderer.input, window, message, wparam, lparam);
}
