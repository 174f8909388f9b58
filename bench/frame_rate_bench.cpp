// The renderer's whole frame under this system's GL: opens the full-screen
// window as the renderer does, then draws a fixed number of frames, each the
// cloud computed, sent and the buffers swapped, first with the fast
// computation the renderer uses and then with the plain loop.
//   frame_rate_bench [frames]   (default 256, two breathing cycles)
#include <windows.h>
#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "draw_frame.h"
#include "gl_window.h"
#include "point_cloud.h"
#include "point_cloud_fast.h"
#include "window_proc.h"

namespace {

RendererInput g_input;

LRESULT CALLBACK BenchWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return HandleRendererMessage(g_input, window, message, wparam, lparam);
}

double Now() {
  LARGE_INTEGER count, frequency;
  QueryPerformanceCounter(&count);
  QueryPerformanceFrequency(&frequency);
  return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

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
bool DrawFrames(const GlWindow& window, bool reference, int frames, FrameTimes& times) {
  AnimationState state;
  auto frame = std::make_unique<CloudFrame>();
  for (int i = 0; i < frames; ++i) {
    if (!PumpMessages()) return false;
    const double start = Now();
    if (reference) {
      frame->spin_angle = state.SpinAngle;
      AdvanceSpinAngle(state);
      frame->counter_step = state.CounterStep;
      frame->point_count = ComputeCloudReference(state.CounterStep, frame->points);
      AdvanceCounterStep(state);
    } else {
      ComputeFrame(state, *frame);
    }
    const double computed = Now();
    SendFrame(*frame);
    glFinish();  // so that the GL's work is counted as sending, not as swapping
    const double sent = Now();
    SwapBuffers(window.WindowDc);
    const double swapped = Now();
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
  GlWindow window;
  if (!CreateRendererWindow(window, BenchWndProc, "Zentrope_VC", 1024, 768, 32, true)) {
    std::fprintf(stderr, "the renderer's window could not be opened\n");
    return 1;
  }
  FrameTimes fast, plain;
  const bool done = DrawFrames(window, false, frames, fast) && DrawFrames(window, true, frames, plain);
  DestroyRendererWindow(window);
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
