#include "renderer.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return RunRenderer(g_renderer); }
