// The caption animation of the settings dialog: it grows out of the mouse
// position when the dialog opens and shrinks back to it when it closes.
#pragma once

#include <windows.h>

#include <cstdint>

namespace host {

// The screen position of the mouse when the dialog loaded; 0 before that.
extern int16_t ZoomOriginX;
extern int16_t ZoomOriginY;

// Takes the mouse position as the origin. When the position cannot be read
// both become 0; a coordinate beyond 16 bits leaves its own at 0.
void TakeZoomOrigin();

void ZoomWindowOpen(HWND window);
void ZoomWindowClose(HWND window);

}  // namespace host
