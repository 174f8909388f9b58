// The display-mode calls of a run, the switch and the restore, through a
// table a test may put recorders in, as the GL calls go through g_gl.
#pragma once

#include <windows.h>

struct DisplayModeApi {
  LONG(WINAPI* ChangeSettings)(DEVMODEA* mode, DWORD flags) = ChangeDisplaySettingsA;
};

extern DisplayModeApi g_display_mode;
