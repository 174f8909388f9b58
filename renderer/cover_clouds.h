// The cloud on the other monitors: each cover that shows it is a GL window
// with a context of its own, its projection fitted to the monitor once, and
// every frame gets the frame the cloud's own window drew, sent again.
// The cloud's own window keeps its context and its calls as they are.
#pragma once

#include <windows.h>

#include <vector>

#include "point_cloud.h"
#include "view_fit.h"

struct CoverCloud {
  HDC Dc = nullptr;
  HGLRC Context = nullptr;  // null where the cover could not get GL: it stays black
  CloudView View;
};

// Gives the cover window a pixel format and a context, its projection fitted
// into the largest centred 4:3 rectangle of width x height with points
// grown as in a run that keeps the screen's mode, then makes return_dc and
// return_context current again. Without GL the result has no context.
CoverCloud OpenCoverCloud(HWND window, int width, int height, HDC return_dc, HGLRC return_context);

// Releases the context and the DC, both safe when never had; the context
// must not be current.
void CloseCoverCloud(CoverCloud& cloud, HWND window);

// Sends the frame into the back buffer of every cover with a context, then
// makes return_dc and return_context current again; false (and no call) when
// no cover has one.
bool SendFrameToCovers(const std::vector<CoverCloud>& clouds, const CloudFrame& frame, HDC return_dc,
                       HGLRC return_context);

// Shows what SendFrameToCovers sent on each cover.
void SwapCoverBuffers(const std::vector<CoverCloud>& clouds);
