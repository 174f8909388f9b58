/*
 * Renders the point cloud in software at a large size and averages it down, which turns hard
 * square points into soft small ones. The preview fixes its scale in advance and keeps its own
 * aspect, while the icon measures where the cloud landed and picks the scale from that.
 */
#include "cloud_pictures.h"

#include <algorithm>
#include <memory>

#include "cloud_still.h"

namespace {

constexpr int kPreviewScale = 7;
constexpr float kIconSpinAngle = 20.0f;
constexpr float kIconCounterStep = 0.05f;  // the first frame's terraces

struct Bounds {
  int left = 0, top = 0, right = -1, bottom = -1;  // inclusive
};

// Starts from an inverted box that the first lit pixel replaces; an all-black image keeps right
// below left.
Bounds NonBlackBounds(const RgbImage& image) {
  Bounds b{image.width, image.height, -1, -1};
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x)
      if (image.at(x, y) != Rgb{}) {
        b.left = std::min(b.left, x);
        b.right = std::max(b.right, x);
        b.top = std::min(b.top, y);
        b.bottom = std::max(b.bottom, y);
      }
  return b;
}

}  // namespace

RgbImage MakePreviewStill() {
  AnimationState state;
  auto frame = std::make_unique<CloudFrame>();
  ComputeFrame(state, *frame);
  CloudCamera camera;
  camera.width = kPreviewWidth * kPreviewScale;
  camera.height = kPreviewHeight * kPreviewScale;
  camera.aspect = static_cast<double>(kPreviewWidth) / kPreviewHeight;
  camera.spin_angle = frame->spin_angle;
  return BoxDownscale(RenderCloud(*frame, camera), kPreviewScale);
}

RgbImage MakeIconPicture(int size) {
  auto frame = std::make_unique<CloudFrame>();
  frame->counter_step = kIconCounterStep;
  frame->spin_angle = kIconSpinAngle;
  frame->point_count = ComputeCloudReference(kIconCounterStep, frame->points);
  CloudCamera camera;  // the full screen's 1024 x 768
  camera.spin_angle = frame->spin_angle;
  const RgbImage screen = RenderCloud(*frame, camera);

  // The smallest square, in whole multiples of the icon's size, that holds
  // the cloud, centred on it.
  const Bounds b = NonBlackBounds(screen);
  const int extent = std::max(b.right - b.left + 1, b.bottom - b.top + 1);
  // Rounds up so the cloud always fits: an extent of 500 at size 48 gives factor 11 and side 528,
  // leaving a margin of 14 on both sides.
  const int factor = (extent + size - 1) / size;
  const int side = factor * size;
  const int left = (b.left + b.right + 1 - side) / 2;
  const int top = (b.top + b.bottom + 1 - side) / 2;
  RgbImage square(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      const int sx = left + x, sy = top + y;
      // The square may reach past the screen; those pixels stay black.
      if (sx >= 0 && sy >= 0 && sx < screen.width && sy < screen.height) square.at(x, y) = screen.at(sx, sy);
    }
  return BoxDownscale(square, factor);
}
