#include "point_cloud.h"

#include "point_cloud_fast.h"

void AdvanceCounterStep(AnimationState& state) {
  if (state.StepRising)
    state.CounterStep = static_cast<float>(state.CounterStep + 0.003);
  else
    state.CounterStep = static_cast<float>(state.CounterStep - 0.003);
  if (static_cast<double>(state.CounterStep) > 0.2) state.StepRising = false;
  if (static_cast<double>(state.CounterStep) < 0.01) state.StepRising = true;
}

void AdvanceSpinAngle(AnimationState& state) {
  state.SpinAngle = static_cast<float>(state.SpinAngle + 0.75f);
  // Exact, as every angle up to here is a multiple of 0.75 below 2^22.
  if (state.SpinAngle >= kSpinAngleTurnsTakenAway) state.SpinAngle -= kSpinAngleTurnsTakenAway;
}

void ComputeFrame(AnimationState& state, CloudFrame& frame, CloudComputation compute) {
  frame.spin_angle = state.SpinAngle;
  AdvanceSpinAngle(state);
  frame.counter_step = state.CounterStep;
  frame.point_count = compute(state.CounterStep, frame.points);
  AdvanceCounterStep(state);
}

void ComputeFrame(AnimationState& state, CloudFrame& frame) {
  ComputeFrame(state, frame, ComputeCloudFast);
}
