/*
 * Repeats the fixed OpenGL vertex path on the CPU. One clip matrix is built per picture from the
 * camera; each point is multiplied by it, clipped, mapped to window coordinates and drawn as a
 * depth-tested square. Coordinates count upwards from the bottom until the drawing loop flips them
 * into image rows.
 */
#include "cloud_still.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Computes a × b for column-major matrices, so a vertex meets b first and a last. The zeroed
// result matters because the terms are added into it.
Matrix4 Multiply(const Matrix4& a, const Matrix4& b) {
  Matrix4 m{};
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      for (int k = 0; k < 4; ++k) m[c * 4 + r] += a[k * 4 + r] * b[c * 4 + k];
  return m;
}

// The matrix gluPerspective builds: w becomes the distance in front of the eye, and after division
// by w the near plane lands on -1 and the far plane on 1.
Matrix4 Perspective(double fovy_degrees, double aspect, double z_near, double z_far) {
  const double half = fovy_degrees / 2.0 * kPi / 180.0;
  const double cotangent = std::cos(half) / std::sin(half);
  const double depth = z_far - z_near;
  Matrix4 m{};
  m[0] = cotangent / aspect;
  m[5] = cotangent;
  m[10] = -(z_far + z_near) / depth;
  m[11] = -1.0;
  m[14] = -2.0 * z_near * z_far / depth;
  return m;
}

Matrix4 Translation(double x, double y, double z) {
  return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1};
}

Matrix4 RotationY(double degrees) {
  const double a = degrees * kPi / 180.0, c = std::cos(a), s = std::sin(a);
  return {c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1};
}

Matrix4 RotationX(double degrees) {
  const double a = degrees * kPi / 180.0, c = std::cos(a), s = std::sin(a);
  return {1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1};
}

uint8_t GlChannel(float v) {
  // Written as a negated comparison so that NaN also gives 0.
  if (!(v > 0.0f)) return 0;
  if (v >= 1.0f) return 255;
  return static_cast<uint8_t>(std::lround(v * 255.0));
}

// First pixel of a square point of the given size around a window
// coordinate, as GL rasterises points without smoothing.
int FirstPointPixel(double coordinate, int size) {
  // Size 3 at 10.7 covers pixels 9 to 11, centred on the pixel holding the coordinate. Size 2 at
  // 10.7 covers 10 and 11, centred on the nearest pixel edge.
  if (size % 2 == 1) return static_cast<int>(std::floor(coordinate)) - (size - 1) / 2;
  return static_cast<int>(std::floor(coordinate + 0.5)) - size / 2;
}

}  // namespace

Matrix4 CloudClipMatrix(const CloudCamera& camera) {
  // The renderer's tilt axis lies on x; GL normalises it to (1, 0, 0).
  static_assert(kTiltAxisX > 0.0f, "the tilt turns the way its angle says");
  // Read from right to left: a vertex is tilted, then turned, then pushed away from the eye.
  // Swapping the rotations would tilt the axis of the turn as well.
  const Matrix4 model_view =
      Multiply(Multiply(Translation(0.0, 0.0, -kCameraDistance), RotationY(camera.spin_angle)),
               RotationX(kTiltDegrees));
  return Multiply(Perspective(kFieldOfViewDegrees, camera.aspect, kNearPlane, kFarPlane), model_view);
}

WindowPoint ProjectVertex(const CloudCamera& camera, const Matrix4& m, float x, float y, float z) {
  const double v[4] = {x, y, z, 1.0};
  double clip[4] = {};
  for (int r = 0; r < 4; ++r)
    for (int k = 0; k < 4; ++k) clip[r] += m[k * 4 + r] * v[k];
  WindowPoint p;
  const double w = clip[3];
  // Tests the centre only, so a point whose centre is outside disappears whole, even if its square
  // would reach into view.
  p.visible = w > 0.0 && std::fabs(clip[0]) <= w && std::fabs(clip[1]) <= w && std::fabs(clip[2]) <= w;
  if (w == 0.0) return p;
  p.x = (clip[0] / w + 1.0) * camera.width / 2.0;
  p.y = (clip[1] / w + 1.0) * camera.height / 2.0;
  p.depth = (clip[2] / w + 1.0) / 2.0;
  return p;
}

RgbImage RenderCloud(const CloudFrame& frame, const CloudCamera& camera) {
  RgbImage image(camera.width, camera.height);
  // Starts at 1, the far plane's depth, so the first visible point at a pixel passes the test.
  std::vector<double> depth(static_cast<size_t>(camera.width) * camera.height, 1.0);
  const Matrix4 clip = CloudClipMatrix(camera);
  for (int i = 0; i < frame.point_count; ++i) {
    const CloudPoint& point = frame.points[i];
    const WindowPoint p = ProjectVertex(camera, clip, point.x, point.y, point.z);
    if (!p.visible) continue;
    const Rgb colour{GlChannel(point.red), GlChannel(point.green), GlChannel(point.blue)};
    const int x0 = FirstPointPixel(p.x, camera.point_size);
    const int y0 = FirstPointPixel(p.y, camera.point_size);
    for (int gy = y0; gy < y0 + camera.point_size; ++gy) {
      // A visible centre near the edge can still have a square that sticks out of the picture.
      if (gy < 0 || gy >= camera.height) continue;
      const int row = camera.height - 1 - gy;  // GL counts rows from the bottom
      for (int gx = x0; gx < x0 + camera.point_size; ++gx) {
        if (gx < 0 || gx >= camera.width) continue;
        double& stored = depth[static_cast<size_t>(row) * camera.width + gx];
        if (p.depth <= stored) {
          stored = p.depth;
          image.at(gx, row) = colour;
        }
      }
    }
  }
  return image;
}
