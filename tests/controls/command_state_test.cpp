#include "command_state.h"

#include <gtest/gtest.h>

#include <vector>

namespace controls {
namespace {

using S = ButtonState;
using E = ButtonEvent;
using P = StatePicture;
constexpr std::optional<P> kNone = std::nullopt;

struct Row {
  S state;
  bool left_down;
  E event;
  S new_state;
  bool new_left_down;
  std::optional<P> paint;
  bool click;
};

// Every event in every state of an enabled button.
const Row kEnabledTable[] = {
    {S::Unset, false, E::MouseMove, S::Unset, false, kNone, false},
    {S::Idle, false, E::MouseMove, S::Hover, false, P::HighLight, false},
    {S::Hover, false, E::MouseMove, S::Hover, false, kNone, false},
    {S::Focused, false, E::MouseMove, S::FocusedHover, false, P::HighLightSelect, false},
    {S::Focused, true, E::MouseMove, S::Focused, true, kNone, false},
    {S::FocusedHover, false, E::MouseMove, S::FocusedHover, false, kNone, false},

    {S::Unset, false, E::LeftPress, S::Unset, true, P::Pressed, false},
    {S::Idle, false, E::LeftPress, S::Idle, true, P::Pressed, false},
    {S::Hover, false, E::LeftPress, S::Hover, true, P::Pressed, false},
    {S::Focused, false, E::LeftPress, S::Focused, true, P::Pressed, false},
    {S::FocusedHover, false, E::LeftPress, S::FocusedHover, true, P::Pressed, false},

    {S::Idle, false, E::OtherPress, S::Idle, false, kNone, false},
    {S::Hover, false, E::OtherPress, S::Hover, false, kNone, false},
    {S::FocusedHover, true, E::OtherPress, S::FocusedHover, true, kNone, false},

    {S::Unset, true, E::LeftRelease, S::Unset, false, kNone, true},
    {S::Idle, true, E::LeftRelease, S::Idle, false, kNone, true},
    {S::Hover, true, E::LeftRelease, S::Hover, false, P::Normal, true},
    {S::Focused, true, E::LeftRelease, S::Focused, false, kNone, false},
    {S::FocusedHover, true, E::LeftRelease, S::FocusedHover, false, P::HighLightSelect, true},

    // A right or middle release clicks too, and leaves LeftButtonDown alone.
    {S::Unset, false, E::OtherRelease, S::Unset, false, kNone, true},
    {S::Idle, false, E::OtherRelease, S::Idle, false, kNone, true},
    {S::Hover, true, E::OtherRelease, S::Hover, true, kNone, true},
    {S::Focused, false, E::OtherRelease, S::Focused, false, kNone, false},
    {S::FocusedHover, false, E::OtherRelease, S::FocusedHover, false, kNone, true},

    {S::Unset, false, E::FocusGained, S::Focused, false, P::Selected, false},
    {S::Idle, false, E::FocusGained, S::Focused, false, P::Selected, false},
    {S::Hover, false, E::FocusGained, S::FocusedHover, false, P::Pressed, false},
    {S::Focused, false, E::FocusGained, S::Focused, false, P::Selected, false},
    {S::FocusedHover, false, E::FocusGained, S::Focused, false, P::Selected, false},

    {S::Unset, false, E::FocusLost, S::Idle, false, P::Normal, false},
    {S::Idle, false, E::FocusLost, S::Idle, false, kNone, false},
    {S::Hover, false, E::FocusLost, S::Idle, false, P::Normal, false},
    {S::Focused, false, E::FocusLost, S::Idle, false, P::Normal, false},
    {S::FocusedHover, true, E::FocusLost, S::Idle, true, P::Normal, false},

    {S::Unset, false, E::PollElsewhere, S::Unset, false, kNone, false},
    {S::Idle, false, E::PollElsewhere, S::Idle, false, kNone, false},
    {S::Hover, false, E::PollElsewhere, S::Idle, false, P::Normal, false},
    {S::Focused, false, E::PollElsewhere, S::Focused, false, kNone, false},
    {S::FocusedHover, true, E::PollElsewhere, S::Focused, true, P::Selected, false},

    // Space or Enter on the focused button: a click in every state, Focused
    // too, with the look and the left button as they are.
    {S::Unset, false, E::ClickKey, S::Unset, false, kNone, true},
    {S::Idle, false, E::ClickKey, S::Idle, false, kNone, true},
    {S::Hover, false, E::ClickKey, S::Hover, false, kNone, true},
    {S::Focused, false, E::ClickKey, S::Focused, false, kNone, true},
    {S::FocusedHover, true, E::ClickKey, S::FocusedHover, true, kNone, true},
};

TEST(CommandStateTable, EnabledButtonFollowsTheTable) {
  for (const Row& row : kEnabledTable) {
    CommandState s;
    s.Enabled = true;
    s.State = row.state;
    s.LeftButtonDown = row.left_down;
    const Reaction r = HandleButtonEvent(s, row.event);
    SCOPED_TRACE(testing::Message() << "state " << int(row.state) << " left " << row.left_down
                                    << " event " << int(row.event));
    EXPECT_EQ(s.State, row.new_state);
    EXPECT_EQ(s.LeftButtonDown, row.new_left_down);
    EXPECT_EQ(r.Paint, row.paint);
    EXPECT_EQ(r.Click, row.click);
  }
}

TEST(CommandStateTable, DisabledButtonIgnoresEveryEvent) {
  for (const Row& row : kEnabledTable) {
    CommandState s;
    s.State = row.state;
    s.LeftButtonDown = row.left_down;
    const Reaction r = HandleButtonEvent(s, row.event);
    EXPECT_EQ(s.State, row.state);
    EXPECT_EQ(s.LeftButtonDown, row.left_down);
    EXPECT_FALSE(r.Paint.has_value());
    EXPECT_FALSE(r.Click);
  }
}

TEST(CommandStateTable, InitializeAndEnabledLookKeepOrSetTheState) {
  for (S start : {S::Unset, S::Idle, S::Hover, S::Focused, S::FocusedHover}) {
    CommandState s;
    s.State = start;
    EXPECT_EQ(EnabledLookPicture(s), P::Disable);
    s.Enabled = true;
    EXPECT_EQ(EnabledLookPicture(s), P::Normal);
    EXPECT_EQ(s.State, start);
    InitializeState(s);
    EXPECT_EQ(s.State, S::Idle);
  }
}

// Runs events as the platform delivers them, painting as PaintState does;
// returns the pictures painted and the number of clicks.
struct Delivery {
  std::vector<P> painted;
  std::vector<bool> inverted;
  int clicks = 0;
};
Delivery Deliver(CommandState& s, std::initializer_list<E> events) {
  Delivery run;
  for (E e : events) {
    Reaction r = HandleButtonEvent(s, e);
    if (r.Paint) {
      UpdateGradientDirection(s);
      run.painted.push_back(*r.Paint);
      run.inverted.push_back(s.GradientInverted);
    }
    if (r.Click) ++run.clicks;
  }
  return run;
}

TEST(CommandStateTable, ClickOnAnUnfocusedButton) {
  CommandState s;
  s.Enabled = true;
  InitializeState(s);
  Delivery run = Deliver(s, {E::MouseMove, E::FocusGained, E::LeftPress, E::LeftRelease, E::PollElsewhere});
  EXPECT_EQ(run.painted, (std::vector<P>{P::HighLight, P::Pressed, P::Pressed, P::HighLightSelect,
                                         P::Selected}));
  // Shade at the top from the hover on until the poll finds the cursor gone.
  EXPECT_EQ(run.inverted, (std::vector<bool>{true, true, true, true, false}));
  EXPECT_EQ(run.clicks, 1);
  EXPECT_EQ(s.State, S::Focused);
}

TEST(CommandStateTable, DraggingOffTheButtonCancelsTheClick) {
  CommandState s;
  s.Enabled = true;
  InitializeState(s);
  Delivery run = Deliver(s, {E::MouseMove, E::FocusGained, E::LeftPress, E::PollElsewhere, E::MouseMove,
                        E::LeftRelease});
  EXPECT_EQ(run.clicks, 0);
  EXPECT_EQ(s.State, S::Focused);
  // Once released, coming back shows the hover look again.
  EXPECT_EQ(Deliver(s, {E::MouseMove}).painted, std::vector<P>{P::HighLightSelect});
}

TEST(CommandStateTable, NeverInitialisedButtonShowsNoHoverYetClicks) {
  CommandState s;
  s.Enabled = true;
  Delivery run = Deliver(s, {E::MouseMove, E::PollElsewhere, E::LeftPress, E::LeftRelease});
  EXPECT_EQ(run.painted, std::vector<P>{P::Pressed});
  EXPECT_EQ(run.clicks, 1);
  EXPECT_EQ(Deliver(s, {E::FocusGained}).painted, std::vector<P>{P::Selected});
}

// Space as the system's buttons take it: the pressed look on the way down,
// the click and the look of the state on the way up, and no click once the
// focus has gone in between or without a press before.
TEST(CommandStateTable, SpaceClicksOnItsReleaseAfterAPressOnTheButton) {
  const struct {
    S state;
    std::initializer_list<E> events;
    std::vector<P> painted;
    int clicks;
  } cases[] = {
      {S::Focused, {E::SpaceDown, E::SpaceUp}, {P::Pressed, P::Selected}, 1},
      {S::FocusedHover, {E::SpaceDown, E::SpaceUp}, {P::Pressed, P::HighLightSelect}, 1},
      {S::Focused, {E::SpaceDown, E::SpaceUp, E::SpaceUp}, {P::Pressed, P::Selected}, 1},
      {S::Focused, {E::SpaceUp}, {}, 0},
      {S::Focused, {E::SpaceDown, E::FocusLost, E::FocusGained, E::SpaceUp}, {P::Pressed, P::Normal, P::Selected}, 0},
      // Enter clicks at once, with no look of its own.
      {S::Focused, {E::ClickKey, E::SpaceUp}, {}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << int(c.state) << " events " << c.events.size());
    CommandState s;
    s.Enabled = true;
    s.State = c.state;
    const Delivery run = Deliver(s, c.events);
    EXPECT_EQ(run.painted, c.painted);
    EXPECT_EQ(run.clicks, c.clicks);
    EXPECT_EQ(s.State, c.state);
  }
}

TEST(CommandStateTable, LeftReleaseInHoverPaintsNormalUntilTheCursorComesBack) {
  CommandState s;
  s.Enabled = true;
  InitializeState(s);
  Delivery run = Deliver(s, {E::MouseMove, E::LeftPress, E::LeftRelease, E::MouseMove});
  EXPECT_EQ(run.painted, (std::vector<P>{P::HighLight, P::Pressed, P::Normal}));
  EXPECT_EQ(run.inverted.back(), true);  // Normal painted in Hover: shade at the top
  run = Deliver(s, {E::PollElsewhere, E::MouseMove});
  EXPECT_EQ(run.painted, (std::vector<P>{P::Normal, P::HighLight}));
  EXPECT_EQ(run.inverted, (std::vector<bool>{false, true}));
}

}  // namespace
}  // namespace controls
