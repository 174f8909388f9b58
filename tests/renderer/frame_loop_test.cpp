// Steady speed: when the frame loop draws, waits and handles messages, on a
// scripted clock and queue.
#include "frame_loop.h"
#include "frame_pacing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace {

TEST(FramePacing, EarlyFramesWaitOnTimeAndLateOnesStartAtOnce) {
  // 600 ticks a second: a frame every 10 ticks.
  const struct {
    long long now, wait;  // the wait asked at now; 0: the frame starts then
    long long next_due;   // then, when it started
  } rows[] = {
      {0, 0, 10},    // the first frame at once
      {3, 7, 0},     // ready early: waits for its time
      {10, 0, 20},   // on time
      {24, 0, 30},   // late by less than a frame: the schedule keeps its beat
      {29, 1, 0},
      {30, 0, 40},
      {55, 0, 65},   // late by a whole frame: a new schedule from now, no burst
      {60, 5, 0},
      {65, 0, 75},
      {75, 0, 85},
  };
  FramePacing pacing = SteadyPacing(true, 600);
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << "at " << row.now);
    EXPECT_EQ(TicksUntilNextFrame(pacing, row.now), row.wait);
    if (row.wait) continue;
    StartFrame(pacing, row.now);
    EXPECT_EQ(row.now + TicksUntilNextFrame(pacing, row.now), row.next_due);
  }
}

TEST(FramePacing, SixtyFramesOnTimeTakeExactlyASecondOnAnyClock) {
  for (long long per_second : {600LL, 1000LL, 3579545LL, 10000000LL}) {
    FramePacing pacing = SteadyPacing(true, per_second);
    long long now = 12345;
    const long long start = now;
    for (int frame = 0; frame < 600; ++frame) {
      now += TicksUntilNextFrame(pacing, now);
      StartFrame(pacing, now);
    }
    EXPECT_EQ(now + TicksUntilNextFrame(pacing, now) - start, 10 * per_second) << per_second;
  }
}

TEST(FramePacing, OffEveryFrameIsDueAtOnce) {
  FramePacing pacing = SteadyPacing(false, 600);
  for (long long now : {0LL, 1LL, 2LL, 100LL}) {
    EXPECT_EQ(TicksUntilNextFrame(pacing, now), 0);
    StartFrame(pacing, now);
  }
  EXPECT_EQ(TicksUntilNextFrame(SteadyPacing(true, 0), 5), 0) << "no clock: no pacing";
}

// The loop's system on a clock in microseconds: a frame takes draw_us, a
// wait ends at its time or at the next scripted message.
class ScriptedSystem : public FrameLoopSystem {
 public:
  struct Message {
    long long at;
    enum Kind { Other, EscapeDown, Quit } kind;
    std::uintptr_t wparam;
  };
  ScriptedSystem(long long draw_us, int frames_before_close) : draw_us_(draw_us), close_after_(frames_before_close) {}

  void Queue(const Message& message) { queue_.push_back(message); }

  bool TakeMessage(LoopMessage& message) override {
    if (queue_.empty() || queue_.front().at > clock_) return false;
    const Message next = queue_.front();
    queue_.pop_front();
    log.push_back("message " + std::to_string(clock_));
    message.Quit = next.kind == Message::Quit;
    message.WParam = next.wparam;
    if (next.kind == Message::EscapeDown) escape_ = true;
    return true;
  }
  bool EscapeHeld() override { return escape_; }
  bool WindowActive() override { return true; }
  void DrawFrame() override {
    draws.push_back(clock_);
    log.push_back("draw " + std::to_string(clock_));
    clock_ += draw_us_;
  }
  void SwapBuffers() override {
    log.push_back("swap");
    // The close request after the last frame, as the host's would come.
    if (++swaps_ == close_after_) Queue({clock_, Message::Quit, 0});
  }
  long long Now() override { return clock_; }
  void WaitForMessage(long long ticks) override {
    EXPECT_GT(ticks, 0);
    ++waits;
    long long wake = clock_ + ticks;
    if (!queue_.empty() && queue_.front().at < wake) wake = std::max(clock_, queue_.front().at);
    log.push_back("wait " + std::to_string(clock_) + "-" + std::to_string(wake));
    clock_ = wake;
    ASSERT_LT(waits, 100000) << "the loop spins";
  }

  std::vector<long long> draws;
  std::vector<std::string> log;
  int waits = 0;

 private:
  long long clock_ = 0;
  long long draw_us_;
  int swaps_ = 0, close_after_;
  bool escape_ = false;
  std::deque<Message> queue_;
};

constexpr long long kMicroseconds = 1000000;

TEST(SteadyFrameLoop, FramesReadyEveryFiveMillisecondsAreDrawnSixtyASecond) {
  ScriptedSystem system(5000, 120);
  FramePacing pacing = SteadyPacing(true, kMicroseconds);
  EXPECT_EQ(RunFrameLoop(system, pacing), 0);
  ASSERT_EQ(system.draws.size(), 120u);
  for (size_t i = 1; i < system.draws.size(); ++i) {
    const long long gap = system.draws[i] - system.draws[i - 1];
    EXPECT_TRUE(gap == 16666 || gap == 16667) << "frame " << i << " after " << gap << " us";
  }
  EXPECT_EQ(system.draws.back(), 119 * kMicroseconds / 60);
  EXPECT_EQ(system.waits, 119) << "one wait a frame, each to the frame's time";
}

TEST(SteadyFrameLoop, FramesThatTakeTwentyFiveMillisecondsAreDrawnBackToBack) {
  ScriptedSystem system(25000, 120);
  FramePacing pacing = SteadyPacing(true, kMicroseconds);
  RunFrameLoop(system, pacing);
  ASSERT_EQ(system.draws.size(), 120u);
  for (size_t i = 0; i < system.draws.size(); ++i) EXPECT_EQ(system.draws[i], 25000 * long(i));
  EXPECT_EQ(system.waits, 0);
}

// What happens when, from the first frame on (drawn at 0, ready at 5 ms),
// one message comes during the wait for the second frame, due at 16,666 us.
TEST(SteadyFrameLoop, AMessageDuringAWaitIsHandledAtOnce) {
  using Message = ScriptedSystem::Message;
  const struct {
    const char* what;
    Message message;
    int exit_code;
    std::vector<std::string> log;
  } cases[] = {
      {"any message: handled at 8 ms, then the wait goes on to the frame's time",
       {8000, Message::Other, 7},
       0,
       {"draw 0", "swap", "wait 5000-8000", "message 8000", "wait 8000-16666", "draw 16666", "swap",
        "message 21666"}},
      {"Escape: the loop draws the last frame at once, unshown, and ends",
       {8000, Message::EscapeDown, 27},
       27,
       {"draw 0", "swap", "wait 5000-8000", "message 8000", "draw 8000"}},
      {"a close request: the loop ends at once",
       {8000, Message::Quit, 0},
       0,
       {"draw 0", "swap", "wait 5000-8000", "message 8000"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedSystem system(5000, 2);
    system.Queue(c.message);
    FramePacing pacing = SteadyPacing(true, kMicroseconds);
    EXPECT_EQ(RunFrameLoop(system, pacing), c.exit_code);
    EXPECT_EQ(system.log, c.log);
  }
}

TEST(SteadyFrameLoop, OffTheLoopNeverWaitsNorAsksTheClock) {
  class Unclocked : public ScriptedSystem {
   public:
    using ScriptedSystem::ScriptedSystem;
    long long Now() override {
      ADD_FAILURE() << "the clock was asked";
      return 0;
    }
  } system(5000, 3);
  FramePacing pacing = SteadyPacing(false, kMicroseconds);
  RunFrameLoop(system, pacing);
  EXPECT_EQ(system.log, (std::vector<std::string>{"draw 0", "swap", "draw 5000", "swap", "draw 10000", "swap",
                                                  "message 15000"}));
}

}  // namespace
