// The renderer's frame loop over what it needs of the system, so that a
// test can run it on a scripted clock and queue: one message a pass when
// there is one; otherwise, once the frame is due, one frame and a swap.
#pragma once

#include <cstdint>

#include "frame_pacing.h"

struct LoopMessage {
  bool Quit = false;
  std::uintptr_t WParam = 0;
};

class FrameLoopSystem {
 public:
  virtual ~FrameLoopSystem() = default;
  // Takes the next message, if any, and hands it on unless it asks to quit;
  // false, with message as it was, when the queue is empty.
  virtual bool TakeMessage(LoopMessage& message) = 0;
  virtual bool EscapeHeld() = 0;
  virtual bool WindowActive() = 0;
  virtual void DrawFrame() = 0;
  virtual void SwapBuffers() = 0;
  // The clock, in the pacing's ticks; asked only with steady speed.
  virtual long long Now() = 0;
  // Returns after that many ticks, or as soon as a message comes.
  virtual void WaitForMessage(long long ticks) = 0;
};

// Runs until a quit message, or Escape held at a pass with an empty queue
// (the frame of that pass is drawn, never shown). Escape held never waits.
// The result is the wParam of the last message taken.
int RunFrameLoop(FrameLoopSystem& system, FramePacing& pacing);
