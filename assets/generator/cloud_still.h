// The renderer's cloud as a still: its frame projected the way the renderer's
// GL state projects it, rasterised in software so the picture is the same on
// every machine.
#pragma once

#include <array>

#include "cloud_view.h"
#include "point_cloud.h"
#include "raster.h"

// What the renderer's projection and frame matrices depend on.
struct CloudCamera {
  int width = kScreenWidth;  // viewport, pixels
  int height = kScreenHeight;
  // Handed to the perspective projection.
  double aspect = static_cast<double>(kScreenWidth) / kScreenHeight;
  float spin_angle = 0.0f;      // turn about the vertical axis, degrees
  int point_size = kPointSize;  // pixels, square points as GL draws them
};

// A vertex after the projection: GL window coordinates (origin bottom left,
// pixel centres at .5) and depth in 0..1; false when GL would clip it.
struct WindowPoint {
  double x = 0, y = 0, depth = 0;
  bool visible = false;
};

using Matrix4 = std::array<double, 16>;  // column-major, as GL keeps it

// Projection × model-view of a frame, as the renderer sets them up from
// cloud_view.h: the perspective, then translate × turn × tilt about x.
Matrix4 CloudClipMatrix(const CloudCamera& camera);

WindowPoint ProjectVertex(const CloudCamera& camera, const Matrix4& clip, float x, float y, float z);

// The frame's points on black, with the depth test the renderer uses
// (nearer or equal wins, later points over earlier ones).
RgbImage RenderCloud(const CloudFrame& frame, const CloudCamera& camera);
