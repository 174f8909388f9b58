#include "renderer.h"

#include "cloud_view.h"
#include "draw_frame.h"
#include "gl_api.h"

Renderer g_renderer;

bool OpenRendererWindow(Renderer& renderer) {
  // Before the first pixel-format call, so that the system's own load of
  // opengl32 by name finds the module already loaded from the system folder.
  return LoadGlApi(g_gl) && OpenRendererWindows(renderer);
}

bool OpenRendererWindows(Renderer& renderer) {
  renderer.window.FullScreen = true;
  renderer.input.AnyInput.On = renderer.options.AnyInputEnds;
  if (!CreateRendererWindow(renderer.window, RendererWndProc, "Zentrope_VC", kScreenWidth, kScreenHeight, 32,
                            renderer.window.FullScreen, renderer.options.KeepResolution))
    return false;
  if (renderer.options.EveryMonitor)
    ShowCloudOnCovers(renderer.covers, renderer.window.WindowDc, renderer.window.GlContext);
  // The covers hand their mouse input on only where it can end the run.
  CreateMonitorCovers(renderer.covers, renderer.window.ModuleInstance,
                      renderer.input.AnyInput.On ? renderer.window.RendererWindow : nullptr);
  StartCursorWatch(renderer.input.AnyInput);
  return true;
}

void ShowFrame(Renderer& renderer) {
  const bool on_covers = renderer.input.WindowActive && SendFrameToCovers(renderer.covers, renderer.frame);
  SwapBuffers(renderer.window.WindowDc);
  if (on_covers) ShowFrameOnCovers(renderer.covers);
}

int RunRenderer(Renderer& renderer) {
  bool done = false;
  MSG msg = {};
  if (!OpenRendererWindow(renderer)) return 0;

  while (!done) {
    if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        done = true;
      } else {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
      }
    } else {
      if (renderer.input.WindowActive)
        DrawFrame(renderer.animation, renderer.frame, renderer.window.View.PointSize);
      // Escape ends the loop before the frame just drawn is shown.
      if (renderer.input.KeyDown[VK_ESCAPE])
        done = true;
      else
        ShowFrame(renderer);
    }
  }
  // The covers go first, so nothing of the renderer is left on any monitor
  // once the host no longer finds "Zentrope_VC".
  DestroyMonitorCovers(renderer.covers);
  DestroyRendererWindow(renderer.window);
  return static_cast<int>(msg.wParam);
}
