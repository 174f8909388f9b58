#include "draw_frame.h"

#include "cloud_view.h"

#include <windows.h>
#include <GL/gl.h>

void SendFrame(const CloudFrame& frame) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glTranslatef(0.0f, 0.0f, -kCameraDistance);
  glRotatef(frame.spin_angle, 0.0f, 1.0f, 0.0f);
  glRotatef(kTiltDegrees, kTiltAxisX, 0.0f, 0.0f);
  glPointSize(static_cast<GLfloat>(kPointSize));
  glBegin(GL_POINTS);
  for (int i = 0; i < frame.point_count; ++i) {
    const CloudPoint& p = frame.points[i];
    glColor3f(p.red, p.green, p.blue);
    glVertex3f(p.x, p.y, p.z);
  }
  glEnd();
}

bool DrawFrame(AnimationState& state, CloudFrame& frame) {
  ComputeFrame(state, frame);
  SendFrame(frame);
  return true;
}
