#include "point_cloud.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Bit pattern of a float, so that expectations are exact.
uint32_t Bits(float value) {
  uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

std::string Printed(double value, int digits = 9) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*g", digits, value);
  return text;
}

int SignificantDigits(const std::string& figure) {
  int digits = 0;
  bool leading = true;
  for (char c : figure) {
    if (c < '0' || c > '9') continue;
    if (c != '0') leading = false;
    if (!leading) ++digits;
  }
  return digits;
}

// A figure given in decimal: the value printed to as many significant digits
// as the figure has must read the same.
#define EXPECT_PRINTED(figure, actual) \
  EXPECT_EQ(Printed(actual, SignificantDigits(figure)), figure)

#define EXPECT_BITS(expected, actual) \
  EXPECT_EQ(Bits(expected), Bits(actual)) << Printed(actual) << " instead of " << Printed(expected)

struct FirstFrame : ::testing::Test {
  static void SetUpTestSuite() {
    frame = std::make_unique<CloudFrame>();
    AnimationState state;
    ComputeFrame(state, *frame);
    after = state;
  }
  static std::unique_ptr<CloudFrame> frame;
  static AnimationState after;
};
std::unique_ptr<CloudFrame> FirstFrame::frame;
AnimationState FirstFrame::after;

TEST_F(FirstFrame, SendsTheWholeGridRowByRow) {
  ASSERT_EQ(frame->point_count, kCloudPointCount);
  int rows = 1, columns_in_first_row = 0;
  for (int i = 1; i < frame->point_count; ++i) {
    const CloudPoint& prev = frame->points[i - 1];
    const CloudPoint& p = frame->points[i];
    if (p.y != prev.y) {
      ASSERT_GT(p.y, prev.y) << "rows go from the lowest ci up, point " << i;
      ASSERT_EQ(Bits(p.x), Bits(-1.5f)) << "a row starts at the left, point " << i;
      if (rows == 1) columns_in_first_row = i;
      ++rows;
    } else {
      ASSERT_GT(p.x, prev.x) << "a row runs from cr = -2 upwards, point " << i;
    }
  }
  EXPECT_EQ(rows, 241);
  EXPECT_EQ(columns_in_first_row, 301);
}

TEST_F(FirstFrame, HeightsOfEscapedAndBoundedPoints) {
  int escaped_at_once = 0, never_escaped = 0;
  for (int i = 0; i < frame->point_count; ++i) {
    const CloudPoint& p = frame->points[i];
    if (Bits(p.z) == Bits(1.0f)) {
      ++escaped_at_once;
      EXPECT_BITS(0.5f, p.blue);
    }
    if (Bits(p.z) == Bits(-1.1920929e-7f)) ++never_escaped;
  }
  EXPECT_EQ(escaped_at_once, 3229);
  EXPECT_EQ(never_escaped, 17340);
}

TEST_F(FirstFrame, FirstAndLastPoint) {
  const CloudPoint& first = frame->points[0];
  EXPECT_BITS(-1.5f, first.x);
  EXPECT_BITS(-1.6f, first.y);
  EXPECT_BITS(1.0f, first.z);
  EXPECT_PRINTED("0.62", first.red);
  EXPECT_PRINTED("0.7", first.green);
  EXPECT_BITS(0.5f, first.blue);

  const CloudPoint& last = frame->points[kCloudPointCount - 1];
  EXPECT_PRINTED("1.4999977", last.x);
  EXPECT_PRINTED("0.7999983", last.y);
  EXPECT_PRINTED("0.95", last.z);
  EXPECT_PRINTED("0.1400011", last.red);
  EXPECT_PRINTED("0.4440003", last.green);
  EXPECT_PRINTED("0.45", last.blue);
}

TEST_F(FirstFrame, DrawsWithTheInitialAngleAndStepThenAdvances) {
  EXPECT_BITS(0.0f, frame->spin_angle);
  EXPECT_BITS(0.05f, frame->counter_step);
  EXPECT_BITS(0.75f, after.SpinAngle);
  EXPECT_BITS(static_cast<float>(0.05f - 0.003), after.CounterStep);
  EXPECT_FALSE(after.StepRising);
}

// The step each frame is drawn with, counting the first drawn frame as 0.
TEST(CounterStep, BreathesBetweenItsBounds) {
  struct Case {
    int frame;
    const char* step;
  } const cases[] = {
      {0, "0.05"},   {1, "0.047"},       {13, "0.011"},  {14, "0.008"},   {15, "0.011"},
      {77, "0.197"}, {78, "0.2000001"},  {79, "0.197"},  {142, "0.008"},  {206, "0.2000001"},
  };
  AnimationState state;
  float drawn_with[400];
  for (float& step : drawn_with) {
    step = state.CounterStep;
    AdvanceCounterStep(state);
  }
  for (const Case& c : cases) EXPECT_PRINTED(c.step, drawn_with[c.frame]) << "frame " << c.frame;
  // The direction turns only after the step has passed a bound, every 64 frames.
  for (int f = 1; f + 1 < 400; ++f) {
    const bool lowest = drawn_with[f] < drawn_with[f - 1] && drawn_with[f] < drawn_with[f + 1];
    const bool highest = drawn_with[f] > drawn_with[f - 1] && drawn_with[f] > drawn_with[f + 1];
    EXPECT_EQ(lowest, f % 128 == 14) << f;
    EXPECT_EQ(highest, f % 128 == 78) << f;
    if (lowest) {
      EXPECT_LT(drawn_with[f], 0.01) << f;
    }
    if (highest) {
      EXPECT_GT(drawn_with[f], 0.2) << f;
    }
  }
}

TEST(CounterStep, SmallestAndLargestStepBoundTheIterations) {
  struct Case {
    float step;
    int max_iterations;
  } const cases[] = {{0.05f, 20}, {0.008f, 125}, {0.2000001f, 5}};
  AnimationState state;
  for (const Case& c : cases) {
    // A point inside the set iterates until k reaches 1.
    CloudPoint p = ComputeCloudPoint(0.0f, 0.0f, 0.0f, 0.0f, c.step);
    float k = 0.0f;
    int n = 0;
    while (k < 1.0f) k = static_cast<float>(static_cast<double>(k) + c.step), ++n;
    EXPECT_EQ(n, c.max_iterations) << c.step;
    EXPECT_BITS(static_cast<float>(1.0 - k), p.z);
  }
}

TEST(SpinAngle, EveryStepStaysThreeQuartersOfADegreePastWhereASingleWouldLoseIt) {
  // Frame counts where the never-wrapped angle went wrong: its steps became
  // 1.0 at 2^22 degrees (frame 5,592,406) and 0 at 2^24 (frame 18,175,318).
  const struct {
    int frames;
    float angle;
  } rows[] = {
      {0, 0.0f},           {1, 0.75f},         {480, 360.0f},     {4799999, 3599999.25f},
      {4800000, 0.0f},     {4800001, 0.75f},   {5592405, 594303.75f}, {5592406, 594304.5f},
      {18175318, 2831488.5f}, {22369622, 2377216.5f}, {24000000, 0.0f}, {24000001, 0.75f},
  };
  AnimationState state;
  int frame = 0;
  for (const auto& row : rows) {
    for (; frame < row.frames; ++frame) {
      const float before = state.SpinAngle;
      AdvanceSpinAngle(state);
      const double step = double(state.SpinAngle) - double(before);
      if (step != 0.75 && step != 0.75 - 3600000.0) {
        ADD_FAILURE() << "frame " << frame << ": " << before << " -> " << state.SpinAngle;
        return;
      }
    }
    EXPECT_BITS(row.angle, state.SpinAngle) << row.frames << " frames";
    // The same rotation as 0.75 degrees a frame without end.
    EXPECT_EQ(std::fmod(double(state.SpinAngle), 360.0), std::fmod(0.75 * row.frames, 360.0)) << row.frames;
  }
}

TEST(EscapeTest, ExactlyFourGoesOnIterating) {
  // c = -2: |c|^2 is exactly 4, and z stays at 2 for ever.
  const CloudPoint p = ComputeCloudPoint(-2.0f, 0.0f, 0.0f, 0.0f, 0.05f);
  EXPECT_BITS(-1.1920929e-7f, p.z);
  EXPECT_BITS(static_cast<float>(0.5 - 2.0 * 10.0 / 100.0), p.green);
  // Just beyond 4, it escapes before the first iteration.
  const CloudPoint q = ComputeCloudPoint(-2.0000002f, 0.0f, 0.0f, 0.0f, 0.05f);
  EXPECT_BITS(1.0f, q.z);
}

}  // namespace
