#include <windows.h>

#include "application.h"
#include "startup.h"
#include "system_dll.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  LoadLibrariesFromSystemFolderOnly();
  return rt::RunProgram(host::Main);
}
