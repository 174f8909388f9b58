#include "draw_frame.h"
#include "hidden_gl_window.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using Matrix = std::array<double, 16>;  // column-major, as GL keeps it

Matrix Multiply(const Matrix& a, const Matrix& b) {
  Matrix m{};
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      for (int k = 0; k < 4; ++k) m[c * 4 + r] += a[k * 4 + r] * b[c * 4 + k];
  return m;
}

Matrix Translation(double x, double y, double z) {
  return {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, x, y, z, 1};
}

Matrix RotationY(double degrees) {
  const double a = degrees * 3.14159265358979323846 / 180.0, c = std::cos(a), s = std::sin(a);
  return {c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 0, 0, 0, 1};
}

Matrix RotationX(double degrees) {
  const double a = degrees * 3.14159265358979323846 / 180.0, c = std::cos(a), s = std::sin(a);
  return {1, 0, 0, 0, 0, c, s, 0, 0, -s, c, 0, 0, 0, 0, 1};
}

Matrix Read(GLenum which) {
  GLfloat m[16];
  glGetFloatv(which, m);
  Matrix result;
  std::copy(m, m + 16, result.begin());
  return result;
}

// GL's own record of what a frame sent: in feedback mode every point comes
// back with its window position and colour, in the order it was sent.
TEST(DrawFrame, SendsEveryPointsColourAndVertexInOrderUnderTheFrameMatrices) {
  HiddenGlWindow gl;
  ASSERT_TRUE(gl.current());
  SetProjection(FitCloudView(false, 1024, 768));
  InitGlState();

  AnimationState state;
  state.SpinAngle = 33.75f;  // a turned frame shows the order of the rotations
  auto frame = std::make_unique<CloudFrame>();
  std::vector<GLfloat> feedback(kCloudCapacity * 8);
  glFeedbackBuffer(static_cast<GLsizei>(feedback.size()), GL_3D_COLOR, feedback.data());
  glRenderMode(GL_FEEDBACK);
  ASSERT_TRUE(DrawFrame(state, *frame, kPointSize));
  const GLint used = glRenderMode(GL_RENDER);
  ASSERT_EQ(frame->point_count, kCloudPointCount);
  ASSERT_EQ(used, kCloudPointCount * 8) << "every point is in view and sent once";

  GLfloat point_size = 0;
  glGetFloatv(GL_POINT_SIZE, &point_size);
  EXPECT_EQ(point_size, 3.0f);

  const Matrix expected_model_view =
      Multiply(Multiply(Translation(0, 0, -5), RotationY(33.75)), RotationX(-45));
  const Matrix model_view = Read(GL_MODELVIEW_MATRIX);
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(model_view[i], expected_model_view[i], 1e-6) << i;
  const Matrix transform = Multiply(Read(GL_PROJECTION_MATRIX), expected_model_view);

  for (int i = 0; i < kCloudPointCount; ++i) {
    const GLfloat* f = &feedback[i * 8];
    const CloudPoint& p = frame->points[i];
    ASSERT_EQ(f[0], GLfloat(GL_POINT_TOKEN)) << i;
    double clip[4];
    for (int r = 0; r < 4; ++r)
      clip[r] = transform[r] * p.x + transform[4 + r] * p.y + transform[8 + r] * p.z + transform[12 + r];
    ASSERT_NEAR(f[1], (clip[0] / clip[3] + 1) * 512, 0.05) << "x of point " << i;
    ASSERT_NEAR(f[2], (clip[1] / clip[3] + 1) * 384, 0.05) << "y of point " << i;
    ASSERT_NEAR(f[3], (clip[2] / clip[3] + 1) / 2, 1e-4) << "depth of point " << i;
    const float colour[3] = {p.red, p.green, p.blue};
    for (int c = 0; c < 3; ++c)
      ASSERT_NEAR(f[4 + c], std::clamp(colour[c], 0.0f, 1.0f), 1e-6) << "colour " << c << " of point " << i;
  }
  EXPECT_EQ(state.SpinAngle, 34.5f);
}

}  // namespace
