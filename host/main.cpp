#include <windows.h>

#include "application.h"
#include "startup.h"
#include "windows_7_interface.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return rt::RunProgram(host::Main); }
