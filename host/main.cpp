#include <windows.h>

#include "application.h"
#include "startup.h"
#include "system_dll.h"
#include "windows_7_interface.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  LoadLibrariesFromSystemFolderOnly();
  return rt::RunProgram(host::Main);
}
