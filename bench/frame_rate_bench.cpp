// The renderer's whole frame under this system's GL: opens the full-screen
// window as the renderer does, then draws a fixed number of frames with the
// renderer's own frame routines, each the cloud computed, sent and the
// buffers swapped, first with the fast computation the renderer uses and then
// with the plain loop.
//   frame_rate_bench [frames]   (default 256, two breathing cycles)
#include <windows.h>
#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>

#include "draw_frame.h"
#include "point_cloud_fast.h"
#include "renderer.h"
#include "seconds_now.h"

namespace {

// False once the window has been asked to close.
bool PumpMessages() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) return false;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return true;
}

struct FrameTimes {
  double compute = 0, send = 0, swap = 0;
  int frames = 0;
};

// Draws `frames` frames from the first frame's animation state on.
bool DrawFrames(Renderer& renderer, CloudComputation compute, int frames, FrameTimes& times) {
  renderer.animation = AnimationState();
  for (int i = 0; i < frames; ++i) {
    if (!PumpMessages()) return false;
    const double start = SecondsNow();
    ComputeFrame(renderer.animation, renderer.frame, compute);
    const double computed = SecondsNow();
    SendFrame(renderer.frame, renderer.window.View.PointSize);
    glFinish();  // so that the GL's work is counted as sending, not as swapping
    const double sent = SecondsNow();
    SwapBuffers(renderer.window.WindowDc);
    const double swapped = SecondsNow();
    times.compute += computed - start;
    times.send += sent - computed;
    times.swap += swapped - sent;
    ++times.frames;
  }
  return true;
}

void Print(const char* name, const FrameTimes& t) {
  const double total = t.compute + t.send + t.swap;
  std::printf("%-24s %4d frames  %6.1f frames/s   per frame: %7.3f ms cloud, %7.3f ms GL calls, "
              "%7.3f ms swap\n",
              name, t.frames, t.frames / total, 1e3 * t.compute / t.frames, 1e3 * t.send / t.frames,
              1e3 * t.swap / t.frames);
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::atoi(argv[1]) : 256;
  if (frames <= 0) {
    std::fprintf(stderr, "usage: frame_rate_bench [frames]\n");
    return 2;
  }
  Renderer& renderer = g_renderer;
  if (!OpenRendererWindow(renderer)) {
    std::fprintf(stderr, "the renderer's window could not be opened\n");
    return 1;
  }
  FrameTimes fast, plain;
  const bool done = DrawFrames(renderer, ComputeCloudFast, frames, fast) &&
                    DrawFrames(renderer, ComputeCloudReference, frames, plain);
  DestroyRendererWindow(renderer.window);
  if (!done) {
    std::fprintf(stderr, "the window was closed during the run\n");
    return 1;
  }
  std::printf("renderer frames, full screen 1024x768, %s path\n",
              BestCloudPath() == CloudPath::kAvx2 ? "AVX2" : "SSE2");
  Print("fast cloud (as drawn)", fast);
  Print("plain loop", plain);
  return 0;
}
