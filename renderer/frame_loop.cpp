#include "frame_loop.h"

int RunFrameLoop(FrameLoopSystem& system, FramePacing& pacing) {
  LoopMessage message;
  for (;;) {
    if (system.TakeMessage(message)) {
      if (message.Quit) break;
      continue;
    }
    if (pacing.Steady && !system.EscapeHeld()) {
      const long long now = system.Now();
      if (const long long wait = TicksUntilNextFrame(pacing, now)) {
        system.WaitForMessage(wait);
        continue;
      }
      StartFrame(pacing, now);
    }
    if (system.WindowActive()) system.DrawFrame();
    // Escape ends the loop before the frame just drawn is shown.
    if (system.EscapeHeld()) break;
    system.SwapBuffers();
  }
  return static_cast<int>(message.WParam);
}
