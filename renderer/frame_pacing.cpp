#include "frame_pacing.h"

namespace {

long long DueTime(const FramePacing& pacing, long long frame) {
  return pacing.Origin + frame * pacing.TicksPerSecond / kSteadyFramesPerSecond;
}

}  // namespace

FramePacing SteadyPacing(bool steady, long long ticks_per_second) {
  FramePacing pacing;
  pacing.Steady = steady && ticks_per_second > 0;
  pacing.TicksPerSecond = ticks_per_second > 0 ? ticks_per_second : 1;
  return pacing;
}

long long TicksUntilNextFrame(const FramePacing& pacing, long long now) {
  if (!pacing.Steady || !pacing.Started) return 0;
  const long long due = DueTime(pacing, pacing.Frame);
  return due > now ? due - now : 0;
}

void StartFrame(FramePacing& pacing, long long now) {
  if (!pacing.Steady) return;
  const bool late_by_a_frame = pacing.Started && now >= DueTime(pacing, pacing.Frame + 1);
  if (!pacing.Started || late_by_a_frame) {
    pacing.Started = true;
    pacing.Origin = now;
    pacing.Frame = 0;
  }
  ++pacing.Frame;
  // A whole second on: the same due times from a later origin, so that the
  // products stay small however long the run.
  if (pacing.Frame == kSteadyFramesPerSecond) {
    pacing.Origin += pacing.TicksPerSecond;
    pacing.Frame = 0;
  }
}
