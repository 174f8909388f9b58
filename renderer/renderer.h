// The renderer program's one set of state, as the frame loop and the window
// procedure share it.
#pragma once

#include "gl_window.h"
#include "monitor_covers.h"
#include "point_cloud.h"
#include "renderer_options.h"
#include "window_proc.h"

struct Renderer {
  RendererOptions options;
  RendererInput input;
  GlWindow window;
  AnimationState animation;
  CloudFrame frame;
  MonitorCovers covers;
};

extern Renderer g_renderer;

// Opens the full-screen window and its context as the program starts, as
// the options ask, then covers the other monitors (placed as the display
// switch left them); false
// when the GL functions or the window failed, with nothing of it left.
bool OpenRendererWindow(Renderer& renderer);

// What OpenRendererWindow does once the GL functions are in g_gl: the
// window and its context, the swap interval with steady speed, the covers.
bool SetUpRendererWindow(Renderer& renderer);

// Shows the frame just drawn on the primary monitor and, where the covers
// show the cloud, the same frame on every other one, swapped together.
void ShowFrame(Renderer& renderer);

// Opens the window, loops over messages and frames, tears down; the result
// is the exit code.
int RunRenderer(Renderer& renderer);
