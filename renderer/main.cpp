#include "renderer.h"
#include "system_dll.h"
#include "windows_7_interface.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR command_line, int) {
  LoadLibrariesFromSystemFolderOnly();
  g_renderer.options = ParseRendererOptions(command_line);
  return RunRenderer(g_renderer);
}
