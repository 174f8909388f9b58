#include "renderer.h"
#include "windows_7_interface.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return RunRenderer(g_renderer); }
