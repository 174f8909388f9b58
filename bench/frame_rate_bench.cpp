// The renderer's whole frame under this system's GL: opens the full-screen
// window as the renderer does, then draws a fixed number of frames with the
// renderer's own frame routines, each the cloud computed, sent and the
// buffers swapped, first with the fast computation the renderer uses and then
// with the plain loop; then the same fast frames in a run that keeps the
// screen's own mode, the cloud fitted into it. Started in a desktop larger
// than 1024x768 (bench/run-bench.sh), the kept run shows the cost of its
// larger viewport and points. Where the system has more than one monitor,
// "monitors" measures instead the frame of a run with black covers beside
// the frame of one with the cloud on every monitor, taking turns.
//   frame_rate_bench [frames]            (default 256, two breathing cycles)
//   frame_rate_bench monitors [frames]
#include <windows.h>
#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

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
  double compute = 0, send = 0, swap = 0;  // swap: the frame shown on every monitor
  std::vector<double> totals;  // of each frame
  AnimationState next;         // where the next frame of this kind goes on
};

// Draws `frames` frames on from where the last frames of this kind stopped.
bool DrawFrames(Renderer& renderer, CloudComputation compute, int frames, FrameTimes& times) {
  renderer.animation = times.next;
  for (int i = 0; i < frames; ++i) {
    if (!PumpMessages()) return false;
    const double start = SecondsNow();
    ComputeFrame(renderer.animation, renderer.frame, compute);
    const double computed = SecondsNow();
    SendFrame(renderer.frame, renderer.window.View.PointSize);
    glFinish();  // so that the GL's work is counted as sending, not as swapping
    const double sent = SecondsNow();
    // Sent once more to each monitor that shows the cloud, and swapped.
    ShowFrame(renderer);
    const double swapped = SecondsNow();
    times.compute += computed - start;
    times.send += sent - computed;
    times.swap += swapped - sent;
    times.totals.push_back(swapped - start);
  }
  times.next = renderer.animation;
  return true;
}

double MedianSeconds(std::vector<double> totals) {
  std::nth_element(totals.begin(), totals.begin() + totals.size() / 2, totals.end());
  return totals[totals.size() / 2];
}

void Print(const char* name, const FrameTimes& t) {
  const double n = static_cast<double>(t.totals.size());
  std::printf("%-26s %4d frames  %6.1f frames/s  median %7.3f ms   per frame: %7.3f ms cloud, "
              "%7.3f ms GL calls, %7.3f ms shown\n",
              name, static_cast<int>(t.totals.size()), n / (t.compute + t.send + t.swap),
              1e3 * MedianSeconds(t.totals), 1e3 * t.compute / n, 1e3 * t.send / n, 1e3 * t.swap / n);
}

// Fast frames with the design's points, whatever the view's.
bool DrawDesignPoints(Renderer& renderer, int frames, FrameTimes& times) {
  const int fitted = renderer.window.View.PointSize;
  renderer.window.View.PointSize = kPointSize;
  const bool done = DrawFrames(renderer, ComputeCloudFast, frames, times);
  renderer.window.View.PointSize = fitted;
  return done;
}

struct RunFigures {
  FrameTimes fast;
  // The switched run: the plain loop; the kept run: the fast cloud with the
  // design's points, to tell the cost of larger points from the rest.
  FrameTimes other;
  bool switched = false;   // the display was switched
  CloudView view;
};

// Opens the renderer's window as a run with these options does, draws the
// frames of both kinds, closes it again; false when it could not be opened
// or was closed.
bool MeasureRun(Renderer& renderer, bool keep_resolution, int frames, RunFigures& run) {
  renderer.window = GlWindow();
  renderer.options = RendererOptions();
  renderer.options.KeepResolution = keep_resolution;
  if (!OpenRendererWindow(renderer)) {
    std::fprintf(stderr, "the renderer's window could not be opened\n");
    return false;
  }
  run.switched = renderer.window.DisplaySwitched;
  run.view = renderer.window.View;
  // Uncounted frames first: the first frames of a new window are slow.
  FrameTimes warm_up;
  const bool done = DrawFrames(renderer, ComputeCloudFast, 16, warm_up) &&
                    DrawFrames(renderer, ComputeCloudFast, frames, run.fast) &&
                    (keep_resolution ? DrawDesignPoints(renderer, frames, run.other)
                                     : DrawFrames(renderer, ComputeCloudReference, frames, run.other));
  DestroyMonitorCovers(renderer.covers);
  DestroyRendererWindow(renderer.window);
  if (!done) std::fprintf(stderr, "the window was closed during the run\n");
  return done;
}

// Fast frames of a run with the cloud on every monitor, or with black
// covers, as the renderer draws them.
bool MeasureMonitors(Renderer& renderer, bool every_monitor, int frames, FrameTimes& times) {
  renderer.window = GlWindow();
  renderer.options = RendererOptions();
  renderer.options.EveryMonitor = every_monitor;
  if (!OpenRendererWindow(renderer)) {
    std::fprintf(stderr, "the renderer's window could not be opened\n");
    return false;
  }
  FrameTimes warm_up;
  const bool done = DrawFrames(renderer, ComputeCloudFast, 16, warm_up) &&
                    DrawFrames(renderer, ComputeCloudFast, frames, times);
  DestroyMonitorCovers(renderer.covers);
  DestroyRendererWindow(renderer.window);
  if (!done) std::fprintf(stderr, "the window was closed during the run\n");
  return done;
}

int MeasureEveryMonitor(Renderer& renderer, int frames) {
  const int monitors = GetSystemMetrics(SM_CMONITORS);
  FrameTimes covers, every;
  for (int round = 0; round < 2; ++round) {
    const int part = round == 0 ? frames / 2 : frames - frames / 2;
    if (!MeasureMonitors(renderer, false, part, covers) || !MeasureMonitors(renderer, true, part, every)) return 1;
  }
  std::printf("renderer frames on %d monitors, switched to 1024x768:\n", monitors);
  Print("  cloud on the primary", covers);
  Print("  cloud on every monitor", every);
  // The goal: the one-monitor frame with its sending and showing done once
  // more for each other monitor, the cloud computed once.
  const double n = static_cast<double>(covers.totals.size());
  const double one = (covers.compute + covers.send + covers.swap) / n;
  const double goal = (covers.compute + monitors * (covers.send + covers.swap)) / n;
  std::printf("every-monitor frame / one-monitor frame, medians: %.2f (goal, the cloud sent and shown %d times: "
              "%.2f)\n",
              MedianSeconds(every.totals) / MedianSeconds(covers.totals), monitors, goal / one);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool monitors = argc > 1 && std::strcmp(argv[1], "monitors") == 0;
  const int frames = argc > 1 + monitors ? std::atoi(argv[1 + monitors]) : 256;
  if (frames <= 0) {
    std::fprintf(stderr, "usage: frame_rate_bench [monitors] [frames]\n");
    return 2;
  }
  Renderer& renderer = g_renderer;
  if (monitors) return MeasureEveryMonitor(renderer, frames);
  // The screen's own size, before the switched run changes it.
  const int screen_width = GetSystemMetrics(SM_CXSCREEN), screen_height = GetSystemMetrics(SM_CYSCREEN);
  // The two runs take turns, half of the frames each time, so that a change
  // of the machine's load falls on both.
  RunFigures switched, kept;
  for (int round = 0; round < 2; ++round) {
    const int part = round == 0 ? frames / 2 : frames - frames / 2;
    if (!MeasureRun(renderer, false, part, switched) || !MeasureRun(renderer, true, part, kept))
      return 1;
  }
  const CloudView& view = kept.view;
  std::printf("renderer frames, %s path\n", BestCloudPath() == CloudPath::kAvx2 ? "AVX2" : "SSE2");
  std::printf("switched to 1024x768%s:\n", switched.switched ? "" : " (refused: drawn at the screen's mode)");
  Print("  fast cloud (as drawn)", switched.fast);
  Print("  plain loop", switched.other);
  std::printf("kept at %dx%d, viewport %dx%d at x %d, y %d, points of %d pixels:\n", screen_width,
              screen_height, view.Width, view.Height, view.Left, view.Bottom, view.PointSize);
  Print("  fast cloud (as drawn)", kept.fast);
  Print("  with 3-pixel points", kept.other);
  const double base = MedianSeconds(switched.fast.totals);
  std::printf("kept frame / switched frame, medians: %.2f (with 3-pixel points: %.2f)\n",
              MedianSeconds(kept.fast.totals) / base, MedianSeconds(kept.other.totals) / base);
  return 0;
}
