#include "cover_clouds.h"

#include "draw_frame.h"
#include "gl_api.h"
#include "gl_window.h"

CoverCloud OpenCoverCloud(HWND window, int width, int height, HDC return_dc, HGLRC return_context) {
  CoverCloud cloud;
  cloud.Dc = GetDC(window);
  if (!cloud.Dc) return cloud;
  // The cloud's own window's request, so the picture is the same.
  const PIXELFORMATDESCRIPTOR pfd = PixelFormatRequest(32);
  const int format = ChoosePixelFormat(cloud.Dc, &pfd);
  if (format != 0 && SetPixelFormat(cloud.Dc, format, &pfd)) cloud.Context = g_gl.CreateContext(cloud.Dc);
  if (cloud.Context && g_gl.MakeCurrent(cloud.Dc, cloud.Context)) {
    cloud.View = FitCloudView(true, width, height);
    SetProjection(cloud.View);
    InitGlState();
  } else {
    CloseCoverCloud(cloud, window);
  }
  g_gl.MakeCurrent(return_dc, return_context);
  return cloud;
}

void CloseCoverCloud(CoverCloud& cloud, HWND window) {
  if (cloud.Context) {
    g_gl.DeleteContext(cloud.Context);
    cloud.Context = nullptr;
  }
  if (cloud.Dc) {
    ReleaseDC(window, cloud.Dc);
    cloud.Dc = nullptr;
  }
}

bool SendFrameToCovers(const std::vector<CoverCloud>& clouds, const CloudFrame& frame, HDC return_dc,
                       HGLRC return_context) {
  bool switched = false, sent = false;
  for (const CoverCloud& cloud : clouds) {
    if (!cloud.Context) continue;
    switched = true;
    if (!g_gl.MakeCurrent(cloud.Dc, cloud.Context)) continue;
    SendFrame(frame, cloud.View.PointSize);
    sent = true;
  }
  if (switched) g_gl.MakeCurrent(return_dc, return_context);
  return sent;
}

void SwapCoverBuffers(const std::vector<CoverCloud>& clouds) {
  for (const CoverCloud& cloud : clouds)
    if (cloud.Context) SwapBuffers(cloud.Dc);
}
