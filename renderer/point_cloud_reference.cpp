#include "point_cloud.h"

// Every expression is evaluated in double and rounded to single only where a
// value is stored or handed to GL; the grid size depends on it.
CloudPoint ComputeCloudPoint(float cr, float ci, float vx, float vy, float counter_step) {
  float zr = cr;
  float zi = ci;
  float k = 0.0f;
  while (k < 1.0f) {
    const double a = static_cast<double>(zr) * zr;
    const double b = static_cast<double>(zi) * zi;
    if (a + b > 4.0) break;
    const float next_zi = static_cast<float>((2.0 * zr) * zi + ci);
    zr = static_cast<float>((a - b) + cr);
    zi = next_zi;
    k = static_cast<float>(static_cast<double>(k) + counter_step);
  }
  CloudPoint p;
  p.red = static_cast<float>(0.5 - (static_cast<double>(zi) * 10.0f) / 100.0f);
  p.green = static_cast<float>(0.5 - (static_cast<double>(zr) * 10.0f) / 100.0f);
  p.blue = static_cast<float>(0.5 - static_cast<double>(k));
  p.x = vx;
  p.y = vy;
  p.z = static_cast<float>(1.0 - static_cast<double>(k));
  return p;
}

int ComputeCloudReference(float counter_step, CloudPoint* points) {
  int count = 0;
  float vy = -1.6f;
  float ci = -1.2f;
  while (static_cast<double>(ci) <= 1.2) {
    float vx = -1.5f;
    float cr = -2.0f;
    while (cr < 1.0f && count < kCloudCapacity) {
      points[count++] = ComputeCloudPoint(cr, ci, vx, vy, counter_step);
      vx = static_cast<float>(vx + 0.01);
      cr = static_cast<float>(cr + 0.01);
    }
    vy = static_cast<float>(vy + 0.01);
    ci = static_cast<float>(ci + 0.01);
  }
  return count;
}
