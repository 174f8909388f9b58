#include "display_mode.h"

DisplayModeApi g_display_mode;
