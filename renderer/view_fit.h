// Where in the renderer's window the cloud is drawn, and how large its
// points are: the whole window in a run that switched the display, the
// largest centred 4:3 rectangle where the screen keeps its own mode. Pure;
// SetProjection and SendFrame make the GL calls.
#pragma once

#include "cloud_view.h"

struct CloudView {
  bool Fitted = false;  // into the largest centred 4:3 rectangle, else the whole window
  // The viewport, in window pixels from the lower left corner as GL counts.
  int Left = 0, Bottom = 0, Width = kScreenWidth, Height = kScreenHeight;
  double Aspect = static_cast<double>(kScreenWidth) / static_cast<double>(kScreenHeight);
  int PointSize = kPointSize;
};

// The view of a window whose client area is width x height pixels.
// Whole window: all of it (a height of 0 counts as 1), the window's own
// aspect, points of kPointSize.
// Fitted: the largest 4:3 rectangle centred in the window, in whole pixels;
// the aspect of the 1024x768 screen whatever the rounding, so the
// projection is the switched run's own; points grown with the rectangle's
// height over 768, rounded to the nearest pixel, never below kPointSize.
CloudView FitCloudView(bool fitted, int width, int height);
