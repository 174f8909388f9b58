#include <windows.h>

#include "application.h"
#include "startup.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return rt::RunProgram(host::Main); }
