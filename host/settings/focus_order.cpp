#include "focus_order.h"

#include <iterator>
#include <vector>

#include "display_switches.h"

namespace host {

namespace {

// The music frame's stops, the display switches', then the buttons.
const std::vector<DialogStop>& ReadingOrder() {
  static const std::vector<DialogStop> order = [] {
    std::vector<DialogStop> stops = {DialogStop::MusicOptions, DialogStop::RepeatBox, DialogStop::FileButton};
    for (const DisplaySwitch& row : kDisplaySwitches) stops.push_back(row.stop);
    stops.push_back(DialogStop::Set);
    stops.push_back(DialogStop::Cancel);
    return stops;
  }();
  return order;
}

// The options' kinds from the top of the dialog down.
const int kOptionsTopDown[] = {1, 0, 2};
const int kOptionCount = static_cast<int>(std::size(kOptionsTopDown));

bool IsAvailable(DialogStop stop, StopsAvailable available) {
  if (stop == DialogStop::RepeatBox) return available.RepeatBox;
  if (stop == DialogStop::FileButton) return available.FileButton;
  return true;
}

int IndexOf(DialogStop stop) {
  const std::vector<DialogStop>& order = ReadingOrder();
  for (size_t i = 0; i < order.size(); ++i)
    if (order[i] == stop) return static_cast<int>(i);
  return -1;
}

int RowOf(int kind) {
  for (int row = 0; row < kOptionCount; ++row)
    if (kOptionsTopDown[row] == kind) return row;
  return -1;
}

}  // namespace

DialogStop NextStop(DialogStop from, bool forward, StopsAvailable available) {
  const std::vector<DialogStop>& order = ReadingOrder();
  const int count = static_cast<int>(order.size());
  const int step = forward ? 1 : count - 1;
  int index = IndexOf(from);
  if (index < 0) index = forward ? count - 1 : 0;  // so that the first step lands on an end
  for (int tried = 0; tried < count; ++tried) {
    index = (index + step) % count;
    if (IsAvailable(order[index], available)) return order[index];
  }
  return from;
}

int OptionAfterArrow(int kind, bool down) {
  const int row = RowOf(kind);
  if (row < 0) return kOptionsTopDown[down ? 0 : kOptionCount - 1];
  return kOptionsTopDown[(row + (down ? 1 : kOptionCount - 1)) % kOptionCount];
}

int FocusedOption(int kind) { return RowOf(kind) < 0 ? kOptionsTopDown[0] : kind; }

}  // namespace host
