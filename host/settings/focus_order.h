// The settings dialog's keyboard stops in reading order, where Tab and
// Shift+Tab lead from one to the next, and where the arrows move the music
// choice. No window is needed to run it.
#pragma once

namespace host {

// Every place the keyboard focus can stand in the dialog, in reading order.
// The music options are one stop; the display switches, which share their
// frame's window, are one stop each, in their table's order
// (display_switches.h).
enum class DialogStop {
  None,            // no control of the dialog has the focus
  MusicOptions,
  RepeatBox,
  FileButton,
  KeepResolution,
  AnyInputEnds,
  SteadySpeed,
  EveryMonitor,
  Set,
  Cancel,
};

// The stops that come and go with the music kind: a disabled control is no stop.
struct StopsAvailable {
  bool RepeatBox = true;
  bool FileButton = true;
};

// The stop Tab (forward) or Shift+Tab leads to, wrapping round; from None,
// the first stop or the last.
DialogStop NextStop(DialogStop from, bool forward, StopsAvailable available);

// The kind an arrow chooses in the music options. They stand audio CD (1),
// none (0), MP3 or WAV (2) from the top down, and Down moves down the
// screen, wrapping round; from no choice (a kind outside 0 to 2), Down
// chooses the top one and Up the bottom one.
int OptionAfterArrow(int kind, bool down);

// The kind whose option the focus stands on: the chosen one, or the top one
// when none is chosen.
int FocusedOption(int kind);

}  // namespace host
