// How the renderer shows the cloud: its screen, projection, camera and
// points. The pictures' generator draws its stills of the cloud with these
// same values, so a change here changes the pictures too (build the target
// assets_regenerate; assets.regenerated fails until they are committed).
#pragma once

// The display mode the renderer switches to, and its viewport.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;

// The perspective: vertical field of view and the clip planes. The near
// plane is the float 0.1 as GL is handed it, widened to double.
constexpr double kFieldOfViewDegrees = 45.0;
constexpr double kNearPlane = static_cast<double>(0.1f);
constexpr double kFarPlane = 100.0;

// The frame: the cloud's centre this far in front of the eye, turned about
// the vertical axis by the frame's angle, then tilted about the x axis
// (given to GL as the axis (0.5, 0, 0), which GL makes a unit vector).
constexpr float kCameraDistance = 5.0f;
constexpr float kTiltDegrees = -45.0f;
constexpr float kTiltAxisX = 0.5f;

// Each point is a square of this many pixels.
constexpr int kPointSize = 3;
