#include "focus_order.h"

#include <iterator>

namespace host {

namespace {

const DialogStop kReadingOrder[] = {DialogStop::MusicOptions,   DialogStop::RepeatBox,    DialogStop::FileButton,
                                    DialogStop::KeepResolution, DialogStop::AnyInputEnds, DialogStop::Set,
                                    DialogStop::Cancel};
const int kStopCount = static_cast<int>(std::size(kReadingOrder));

// The options' kinds from the top of the dialog down.
const int kOptionsTopDown[] = {1, 0, 2};
const int kOptionCount = static_cast<int>(std::size(kOptionsTopDown));

bool IsAvailable(DialogStop stop, StopsAvailable available) {
  if (stop == DialogStop::RepeatBox) return available.RepeatBox;
  if (stop == DialogStop::FileButton) return available.FileButton;
  return true;
}

int IndexOf(DialogStop stop) {
  for (int i = 0; i < kStopCount; ++i)
    if (kReadingOrder[i] == stop) return i;
  return -1;
}

int RowOf(int kind) {
  for (int row = 0; row < kOptionCount; ++row)
    if (kOptionsTopDown[row] == kind) return row;
  return -1;
}

}  // namespace

DialogStop NextStop(DialogStop from, bool forward, StopsAvailable available) {
  const int step = forward ? 1 : kStopCount - 1;
  int index = IndexOf(from);
  if (index < 0) index = forward ? kStopCount - 1 : 0;  // so that the first step lands on an end
  for (int tried = 0; tried < kStopCount; ++tried) {
    index = (index + step) % kStopCount;
    if (IsAvailable(kReadingOrder[index], available)) return kReadingOrder[index];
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
