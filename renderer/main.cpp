#include "renderer.h"
#include "system_dll.h"
#include "windows_7_interface.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  LoadLibrariesFromSystemFolderOnly();
  g_renderer.options = ParseRendererOptions(GetCommandLineW());
  return RunRenderer(g_renderer);
}
