#include "cloud_still.h"
#include "draw_frame.h"
#include "gl_window.h"
#include "hidden_gl_window.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

struct ProjectionCase {
  const char* name;
  int width, height;
  float spin_angle;
};

// The still's software projection against GL itself: the renderer's
// projection and frame calls in feedback mode give every point's window
// position and depth.
TEST(CloudStill, ProjectsEveryPointWhereTheRenderersGlCallsPutIt) {
  HiddenGlWindow gl;
  ASSERT_TRUE(gl.current());
  const ProjectionCase cases[] = {
      {"full screen, first frame", 1024, 768, 0.0f},
      {"preview's aspect, turned", 1064, 784, 33.75f},
  };
  for (const ProjectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetProjection(FitCloudView(false, c.width, c.height));
    InitGlState();
    AnimationState state;
    state.SpinAngle = c.spin_angle;
    auto frame = std::make_unique<CloudFrame>();
    ComputeFrame(state, *frame);

    std::vector<GLfloat> feedback(kCloudCapacity * 8);
    glFeedbackBuffer(static_cast<GLsizei>(feedback.size()), GL_3D_COLOR, feedback.data());
    glRenderMode(GL_FEEDBACK);
    SendFrame(*frame, kPointSize);
    const GLint used = glRenderMode(GL_RENDER);
    ASSERT_EQ(used, frame->point_count * 8);

    CloudCamera camera;
    camera.width = c.width;
    camera.height = c.height;
    camera.aspect = static_cast<double>(c.width) / c.height;
    camera.spin_angle = frame->spin_angle;
    const Matrix4 clip = CloudClipMatrix(camera);
    double worst_xy = 0, worst_depth = 0;
    for (int i = 0; i < frame->point_count; ++i) {
      const GLfloat* token = &feedback[i * 8];
      ASSERT_EQ(token[0], GL_POINT_TOKEN) << i;
      const CloudPoint& point = frame->points[i];
      const WindowPoint p = ProjectVertex(camera, clip, point.x, point.y, point.z);
      ASSERT_TRUE(p.visible) << i;
      worst_xy = std::fmax(worst_xy, std::fmax(std::fabs(p.x - token[1]), std::fabs(p.y - token[2])));
      worst_depth = std::fmax(worst_depth, std::fabs(p.depth - token[3]));
    }
    EXPECT_LT(worst_xy, 0.01);  // pixels
    EXPECT_LT(worst_depth, 1e-5);
  }
}

CloudPoint Point(float red, float green, float blue, float x, float y, float z) {
  return CloudPoint{red, green, blue, x, y, z};
}

// Square points of GL's size, and the depth test: nearer or equal depth
// wins, so a later point at the same depth covers an earlier one.
TEST(CloudStill, DrawsSquarePointsUnderTheDepthTest) {
  auto frame = std::make_unique<CloudFrame>();
  CloudCamera camera;
  camera.width = 65;  // the middle of the view is a pixel's centre
  camera.height = 49;
  camera.aspect = 65.0 / 49.0;
  const Matrix4 clip = CloudClipMatrix(camera);
  // Red, on the line of sight through the middle one unit nearer the eye
  // than green, which comes later.
  frame->points[0] = Point(1, 0, 0, 0.0f, -0.70710677f, 0.70710677f);
  frame->points[1] = Point(0, 1, 0, 0.0f, 0.0f, 0.0f);
  frame->points[2] = Point(0, 0, 1, 0.6f, 0.0f, 0.0f);  // blue, then
  frame->points[3] = Point(1, 1, 1, 0.6f, 0.0f, 0.0f);  // white at the same place
  frame->point_count = 4;
  const RgbImage image = RenderCloud(*frame, camera);

  const struct {
    int point;
    Rgb colour;
  } expected[] = {{0, Rgb{255, 0, 0}}, {3, Rgb{255, 255, 255}}};
  int coloured = 0;
  for (const Rgb& p : image.pixels) coloured += p != Rgb{};
  for (const auto& e : expected) {
    const CloudPoint& point = frame->points[e.point];
    const WindowPoint w = ProjectVertex(camera, clip, point.x, point.y, point.z);
    const int cx = static_cast<int>(std::floor(w.x));
    const int row = camera.height - 1 - static_cast<int>(std::floor(w.y));
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) {
        const bool inside = std::abs(dx) <= 1 && std::abs(dy) <= 1;
        EXPECT_EQ(image.at(cx + dx, row + dy), inside ? e.colour : Rgb{})
            << "point " << e.point << " at " << dx << ", " << dy;
      }
  }
  EXPECT_EQ(coloured, 2 * 9);
}

}  // namespace
