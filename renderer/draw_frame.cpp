#include "draw_frame.h"

#include "cloud_view.h"
#include "gl_api.h"

void SendFrame(const CloudFrame& frame, int point_size) {
  g_gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  g_gl.LoadIdentity();
  g_gl.Translatef(0.0f, 0.0f, -kCameraDistance);
  g_gl.Rotatef(frame.spin_angle, 0.0f, 1.0f, 0.0f);
  g_gl.Rotatef(kTiltDegrees, kTiltAxisX, 0.0f, 0.0f);
  g_gl.PointSize(static_cast<GLfloat>(point_size));
  g_gl.Begin(GL_POINTS);
  for (int i = 0; i < frame.point_count; ++i) {
    const CloudPoint& p = frame.points[i];
    g_gl.Color3f(p.red, p.green, p.blue);
    g_gl.Vertex3f(p.x, p.y, p.z);
  }
  g_gl.End();
}

bool DrawFrame(AnimationState& state, CloudFrame& frame, int point_size) {
  ComputeFrame(state, frame);
  SendFrame(frame, point_size);
  return true;
}
