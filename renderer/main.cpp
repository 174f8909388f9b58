#include "renderer.h"
#include "system_dll.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR command_line, int) {
  LoadLibrariesFromSystemFolderOnly();
  g_renderer.options = ParseRendererOptions(command_line);
  return RunRenderer(g_renderer);
}
