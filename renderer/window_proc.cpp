#include "window_proc.h"

#include "gl_window.h"
#include "renderer.h"

static void SetKey(RendererInput& input, WPARAM key, bool down) {
  if (key < 256) input.KeyDown[key] = down;
}

void StartCursorWatch(AnyInputEnd& watch) {
  POINT cursor = {};
  if (watch.On && GetCursorPos(&cursor)) SetCursorStart(watch, cursor.x, cursor.y);
}

void EndRunOnAnyInput(AnyInputEnd& watch, UINT message, LPARAM lparam) {
  if (!watch.On) return;
  POINT cursor = {};
  const bool cursor_known = message == WM_MOUSEMOVE && GetCursorPos(&cursor);
  if (InputEndsRun(watch, message, static_cast<long>(lparam), cursor_known, cursor.x, cursor.y))
    PostQuitMessage(0);
}

LRESULT HandleRendererMessage(RendererInput& input, CloudView& view, HWND window, UINT message, WPARAM wparam,
                              LPARAM lparam) {
  EndRunOnAnyInput(input.AnyInput, message, lparam);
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
      view = FitCloudView(view.Fitted, LOWORD(lparam), HIWORD(lparam));
      SetProjection(view);
      return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

LRESULT CALLBACK RendererWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  // A monitor came, went, moved or changed its mode: the cloud and the
  // covers follow it.
  if (message == WM_DISPLAYCHANGE) {
    FollowPrimaryMonitor(g_renderer.window);
    UpdateMonitorCovers(g_renderer.covers);
  }
  return HandleRendererMessage(g_renderer.input, g_renderer.window.View, window, message, wparam, lparam);
}
