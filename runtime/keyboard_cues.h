// The keyboard cues of a window (the focus frame and the access-key
// underlines), as the system's dialogs keep them: hidden for a mouse user
// until the first Tab, arrow or Alt, shown from the start where the system
// is set to show them always. No window is needed to work them out.
#pragma once

#include <windows.h>

namespace rt {

// The UISF_HIDE... bits a WM_UPDATEUISTATE or WM_CHANGEUISTATE of `wparam`
// leaves of `state`: UIS_SET hides the cues it names, UIS_CLEAR shows them,
// UIS_INITIALIZE shows them where `always_shown` (the system's setting) and
// hides them otherwise.
DWORD UiStateAfter(DWORD state, WPARAM wparam, bool always_shown);

// The cues a key message shows from now on: UISF_HIDEFOCUS for a Tab or an
// arrow, and the access keys as well for Alt; 0 for other messages.
WORD CuesShownByKey(UINT message, WPARAM key);

// The system's setting to show the cues always (SPI_GETKEYBOARDCUES).
bool KeyboardCuesAlwaysShown();

}  // namespace rt
