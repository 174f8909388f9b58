#include "renderer.h"

#include <memory>

#include "cloud_view.h"
#include "draw_frame.h"
#include "frame_loop.h"
#include "gl_api.h"
#include "message_wait.h"
#include "swap_interval.h"

Renderer g_renderer;

namespace {

// The frame loop on the renderer's window, its queue and the system's clock.
class RendererLoop : public FrameLoopSystem {
 public:
  // Only steady speed waits: the design's loop makes no timer and reads no clock.
  explicit RendererLoop(Renderer& renderer)
      : renderer_(renderer), wait_(renderer.options.SteadySpeed ? std::make_unique<MessageWait>() : nullptr) {}

  long long TicksPerSecond() const { return wait_ ? wait_->TicksPerSecond() : 0; }

  bool TakeMessage(LoopMessage& message) override {
    if (!PeekMessageA(&msg_, nullptr, 0, 0, PM_REMOVE)) return false;
    message.Quit = msg_.message == WM_QUIT;
    message.WParam = msg_.wParam;
    if (!message.Quit) {
      TranslateMessage(&msg_);
      DispatchMessageA(&msg_);
    }
    return true;
  }
  bool EscapeHeld() override { return renderer_.input.KeyDown[VK_ESCAPE]; }
  bool WindowActive() override { return renderer_.input.WindowActive; }
  void DrawFrame() override {
    ::DrawFrame(renderer_.animation, renderer_.frame, renderer_.window.View.PointSize);
  }
  void SwapBuffers() override { ShowFrame(renderer_); }
  long long Now() override { return wait_ ? wait_->Now() : 0; }
  void WaitForMessage(long long ticks) override {
    if (wait_) wait_->Wait(ticks);
  }

 private:
  Renderer& renderer_;
  MSG msg_ = {};
  std::unique_ptr<MessageWait> wait_;
};

}  // namespace

bool SetUpRendererWindow(Renderer& renderer) {
  renderer.window.FullScreen = true;
  renderer.input.AnyInput.On = renderer.options.AnyInputEnds;
  if (!CreateRendererWindow(renderer.window, RendererWndProc, "Zentrope_VC", kScreenWidth, kScreenHeight, 32,
                            renderer.window.FullScreen, renderer.options.KeepResolution))
    return false;
  if (renderer.options.SteadySpeed) WaitForDisplayOnSwap(renderer.window.WindowDc);
  if (renderer.options.EveryMonitor)
    ShowCloudOnCovers(renderer.covers, renderer.window.WindowDc, renderer.window.GlContext);
  // The covers hand their mouse input on only where it can end the run.
  CreateMonitorCovers(renderer.covers, renderer.window.ModuleInstance,
                      renderer.input.AnyInput.On ? renderer.window.RendererWindow : nullptr);
  StartCursorWatch(renderer.input.AnyInput);
  return true;
}

bool OpenRendererWindow(Renderer& renderer) {
  // Before the first pixel-format call, so that the system's own load of
  // opengl32 by name finds the module already loaded from the system folder.
  if (!LoadGlApi(g_gl)) return false;
  return SetUpRendererWindow(renderer);
}

void ShowFrame(Renderer& renderer) {
  const bool on_covers = renderer.input.WindowActive && SendFrameToCovers(renderer.covers, renderer.frame);
  SwapBuffers(renderer.window.WindowDc);
  if (on_covers) ShowFrameOnCovers(renderer.covers);
}

int RunRenderer(Renderer& renderer) {
  if (!OpenRendererWindow(renderer)) return 0;
  int exit_code = 0;
  {
    RendererLoop loop(renderer);
    // Off, the loop is the design's: it never asks the clock, never waits.
    FramePacing pacing = SteadyPacing(renderer.options.SteadySpeed, loop.TicksPerSecond());
    exit_code = RunFrameLoop(loop, pacing);
  }
  // The covers go first, so nothing of the renderer is left on any monitor
  // once the host no longer finds "Zentrope_VC".
  DestroyMonitorCovers(renderer.covers);
  DestroyRendererWindow(renderer.window);
  return exit_code;
}
