// When any key or the mouse ends a run: which messages of the cloud's window
// and of the covers end it. Pure, apart from the window procedures that ask.
#pragma once

// How far the cursor may stray from where it first stood, in pixels along
// x or along y, before the run ends.
constexpr int kCursorSlack = 4;

struct AnyInputEnd {
  bool On = false;  // the setting; off, only Escape and a close request end a run
  bool CursorStartKnown = false;
  int CursorStartX = 0, CursorStartY = 0;  // screen pixels
};

// Where the cursor stands as the run starts, in screen pixels.
void SetCursorStart(AnyInputEnd& watch, int x, int y);

// A key, mouse button or wheel press, or a mouse movement: what a cover
// hands on to the cloud's window.
bool IsKeyOrMouseInput(unsigned message);

// True when the message ends the run; lparam is the message's own. A key
// already down (the keyboard's auto-repeat, bit 30 of lparam) ends nothing,
// so a key held since before the run does not end it: a key pressed during
// the run always sends a first key-down without that bit. For a mouse movement, cursor_known and
// x, y tell where the cursor stands now, in screen pixels: the system also
// sends movements when a window appears or the cursor is hidden, so only
// the cursor's own position counts. A movement with the cursor unknown ends
// nothing; the first known one becomes the start when none was taken.
bool InputEndsRun(AnyInputEnd& watch, unsigned message, long lparam, bool cursor_known, int x, int y);
