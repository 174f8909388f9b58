// The keyboard cues of a window (the focus frame and the access-key
// underlines), as the system's dialogs keep them: hidden for a mouse user
// until the first Tab, arrow or Alt, shown from the start where the system
// is set to show them always. No window is needed to work them out.
#pragma once

#include <windows.h>

namespace rt {

// A WM_UPDATEUISTATE or WM_CHANGEUISTATE's `wparam` with UIS_INITIALIZE
// made what it means here: UIS_CLEAR (show) where `always_shown` (the
// system's setting), UIS_SET (hide) otherwise; others as they are.
WPARAM ResolvedUiChange(WPARAM wparam, bool always_shown);

// The UISF_HIDE... bits such a change leaves of `state`: UIS_SET hides the
// cues it names, UIS_CLEAR shows them.
DWORD UiStateAfter(DWORD state, WPARAM wparam);

// The cues a key message shows from now on: UISF_HIDEFOCUS for a Tab or an
// arrow, and the access keys as well for Alt; 0 for other messages.
WORD CuesShownByKey(UINT message, WPARAM key);

// The system's setting to show the cues always (SPI_GETKEYBOARDCUES).
bool KeyboardCuesAlwaysShown();

}  // namespace rt
