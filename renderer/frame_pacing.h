// Steady speed: at most 60 frames a second, each the design's own frame. A
// frame ready before its time waits for it; a late frame is drawn at once.
// Pure; the frame loop asks it with the clock's time in ticks.
#pragma once

constexpr int kSteadyFramesPerSecond = 60;

struct FramePacing {
  bool Steady = false;  // off, every frame is due at once, as the design's loop has it
  long long TicksPerSecond = 1;
  // Frame n of the schedule is due at Origin + n / 60 s; none before the first frame.
  bool Started = false;
  long long Origin = 0;
  long long Frame = 0;
};

FramePacing SteadyPacing(bool steady, long long ticks_per_second);

// Ticks from now until the next frame is due, 0 once it is due.
long long TicksUntilNextFrame(const FramePacing& pacing, long long now);

// A frame that was due starts now. The next one is due a 60th of a second
// after this one was, so that late wake-ups do not slow the run down; but a
// frame late by a whole 60th or more starts the schedule again from now,
// so that no burst of frames makes up for a slow one.
void StartFrame(FramePacing& pacing, long long now);
