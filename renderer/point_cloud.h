// The breathing fractal cloud: one frame's colours and vertices, computed
// without a GL context, in the order the frame routine sends them.
#pragma once

#include <cstdint>

// Animation state; changes only when a frame is drawn.
struct AnimationState {
  float SpinAngle = 0.0f;
  float CounterStep = 0.05f;
  bool StepRising = false;
};

// One glColor3f and the glVertex3f that follows it.
struct CloudPoint {
  float red, green, blue;
  float x, y, z;
};

// 241 rows by 301 columns; the counts come out of the single-precision
// accumulation of the grid, the capacity only bounds it.
constexpr int kCloudPointCount = 72541;
constexpr int kCloudCapacity = 241 * 302;

struct CloudFrame {
  float spin_angle = 0.0f;   // passed to glRotatef about the vertical axis
  float counter_step = 0.0f; // the step the points were computed with
  int point_count = 0;
  CloudPoint points[kCloudCapacity];
};

// One grid point: its escape iteration, colour and plotted position.
CloudPoint ComputeCloudPoint(float cr, float ci, float vx, float vy, float counter_step);

// Literal escape-time loop over the grid for one counter step; returns the
// number of points written (at most kCloudCapacity). The measure of the fast
// computation (point_cloud_fast.h), for the tests and the benchmark; a frame
// is drawn from the fast one.
int ComputeCloudReference(float counter_step, CloudPoint* points);

// Whole turns taken away from SpinAngle once it reaches them: 10,000 turns,
// after 4.8 million frames, before 2^22 where a single-precision step of
// 0.75 would no longer be exact. The frames of the first 4.8 million are
// the same as if the angle were never wrapped, and so are those after.
constexpr float kSpinAngleTurnsTakenAway = 3600000.0f;

// Turns the cloud by one frame of 0.75 degrees.
void AdvanceSpinAngle(AnimationState& state);

// Moves the counter step by one frame and turns at the bounds.
void AdvanceCounterStep(AnimationState& state);

// A computation of the points for one counter step, writing them in the order
// they are sent; returns their number: ComputeCloudReference or one of
// point_cloud_fast.h.
using CloudComputation = int (*)(float counter_step, CloudPoint* points);

// Everything one drawn frame computes: the turn angle to draw with, the
// points, and the animation state advanced to the next frame.
void ComputeFrame(AnimationState& state, CloudFrame& frame, CloudComputation compute);

// The frame as the renderer draws it: the points computed fast, bit for bit
// the plain loop's.
void ComputeFrame(AnimationState& state, CloudFrame& frame);
