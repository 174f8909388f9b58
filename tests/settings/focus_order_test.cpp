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
      // A stop that has gone with its control still leads on from its place.
      {Stop::RepeatBox, true, neither, Stop::KeepResolution}, {Stop::FileButton, false, neither, Stop::MusicOptions},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.from) << " " << c.forward);
    EXPECT_EQ(NextStop(c.from, c.forward, c.available), c.to);
  }
}

}  // namespace
}  // namespace host
