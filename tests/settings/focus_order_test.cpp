#include "focus_order.h"

#include <gtest/gtest.h>

namespace host {
namespace {

using Stop = DialogStop;

// Where Tab and Shift+Tab lead from no stop and from the stops next to the
// ones that come and go with the kind.
TEST(FocusOrder, TabLeadsToTheNextAvailableStopAndWrapsRound) {
  const StopsAvailable both{true, true}, neither{false, false}, file_only{false, true};
  const struct {
    Stop from;
    bool forward;
    StopsAvailable available;
    Stop to;
  } cases[] = {
      {Stop::None, true, neither, Stop::MusicOptions},      {Stop::None, false, neither, Stop::Cancel},
      {Stop::MusicOptions, true, both, Stop::RepeatBox},    {Stop::MusicOptions, true, file_only, Stop::FileButton},
      {Stop::MusicOptions, true, neither, Stop::KeepResolution},
      {Stop::KeepResolution, false, file_only, Stop::FileButton},
      {Stop::KeepResolution, false, neither, Stop::MusicOptions},
      {Stop::Cancel, true, neither, Stop::MusicOptions},    {Stop::MusicOptions, false, both, Stop::Cancel},
      // The display switches in their Tab order, both columns, then the buttons.
      {Stop::AnyInputEnds, true, neither, Stop::SteadySpeed}, {Stop::SteadySpeed, true, neither, Stop::EveryMonitor},
      {Stop::EveryMonitor, true, neither, Stop::Set},         {Stop::Set, false, neither, Stop::EveryMonitor},
      {Stop::SteadySpeed, false, neither, Stop::AnyInputEnds},
      // A stop that has gone with its control still leads on from its place.
      {Stop::RepeatBox, true, neither, Stop::KeepResolution}, {Stop::FileButton, false, neither, Stop::MusicOptions},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.from) << " " << c.forward);
    EXPECT_EQ(NextStop(c.from, c.forward, c.available), c.to);
  }
}

// The option the focus stands on in the music options: the chosen one, or
// the top one (the audio CD) when the kind chooses none.
TEST(FocusOrder, TheFocusedOptionIsTheChosenOneOrTheTopOne) {
  const struct {
    int kind;
    int focused;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {5, 1}, {-1, 1}};
  for (const auto& c : cases) EXPECT_EQ(FocusedOption(c.kind), c.focused) << c.kind;
}

}  // namespace
}  // namespace host
