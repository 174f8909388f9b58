#include "renderer.h"
#include "system_dll.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  LoadLibrariesFromSystemFolderOnly();
  return RunRenderer(g_renderer);
}
