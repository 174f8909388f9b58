// The renderer program's one set of state, as the frame loop and the window
// procedure share it.
#pragma once

#include "gl_window.h"
#include "point_cloud.h"
#include "window_proc.h"

struct Renderer {
  RendererInput input;
  GlWindow window;
  AnimationState animation;
  CloudFrame frame;
};

extern Renderer g_renderer;

LRESULT CALLBACK RendererWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

// Opens the window, loops over messages and frames, tears down; the result
// is the exit code.
int RunRenderer(Renderer& renderer);
