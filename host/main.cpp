#include <windows.h>

#include "application.h"
#include "zentrope_b.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return rt::RunProgram(host::Main); }
