// The renderer window's procedure and message handling: the key table and
// the active flag.
#pragma once

#include <windows.h>

#include "input_end.h"
#include "view_fit.h"

struct RendererInput {
  bool KeyDown[256] = {};
  bool WindowActive = true;
  AnyInputEnd AnyInput;
};

// Handles one message of the renderer window for the given input state and
// the view that a new window size fits again.
LRESULT HandleRendererMessage(RendererInput& input, CloudView& view, HWND window, UINT message, WPARAM wparam,
                              LPARAM lparam);

// Takes where the cursor stands as the run starts, when any input ends it.
void StartCursorWatch(AnyInputEnd& watch);

// Ends the run, as a close request does, when any key or the mouse ends it
// and the message is such input; of the cloud's window or a cover.
void EndRunOnAnyInput(AnyInputEnd& watch, UINT message, LPARAM lparam);

// The procedure of the renderer's window class: the message handling on the
// program's one set of state (renderer.h).
LRESULT CALLBACK RendererWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
