// Included by both programs' entry points: the build must offer them the
// Windows 7 interface and nothing newer, or a call that Windows 7 lacks
// would compile (the headers' own default is the newest Windows).
#pragma once

#include <windows.h>

static_assert(_WIN32_WINNT == 0x0601 && WINVER == 0x0601,
              "build with _WIN32_WINNT=0x0601 and WINVER=0x0601 (the top-level CMakeLists.txt)");
