#include "gl_window.h"

#include "cloud_view.h"
#include "gl_api.h"

#include <cstddef>

const char kRendererClassName[] = "OpenGL";

PIXELFORMATDESCRIPTOR PixelFormatRequest(int colour_bits) {
  PIXELFORMATDESCRIPTOR pfd = {};
  pfd.nSize = sizeof(PIXELFORMATDESCRIPTOR);
  pfd.nVersion = 1;
  pfd.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
  pfd.iPixelType = PFD_TYPE_RGBA;
  pfd.cColorBits = static_cast<BYTE>(colour_bits);
  pfd.cDepthBits = 16;
  pfd.iLayerType = PFD_MAIN_PLANE;
  return pfd;
}

DEVMODEA DisplayModeRequest(int width, int height, int colour_bits) {
  DEVMODEA mode = {};
  // The classic record, without the panning fields: 148 bytes.
  mode.dmSize = offsetof(DEVMODEA, dmPanningWidth);
  mode.dmPelsWidth = width;
  mode.dmPelsHeight = height;
  mode.dmBitsPerPel = colour_bits;
  mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
  return mode;
}

static bool TearDown(GlWindow& window) {
  DestroyRendererWindow(window);
  return false;
}

bool CreateRendererWindow(GlWindow& window, WNDPROC window_proc, const char* title,
                          int width, int height, int colour_bits, bool full_screen) {
  RECT rect = {0, 0, width, height};
  window.FullScreen = full_screen;
  window.ModuleInstance = GetModuleHandleA(nullptr);

  WNDCLASSA wc = {};
  wc.style = CS_HREDRAW | CS_VREDRAW | CS_OWNDC;
  wc.lpfnWndProc = window_proc;
  wc.hInstance = window.ModuleInstance;
  wc.hIcon = LoadIconA(nullptr, IDI_WINLOGO);
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.lpszClassName = kRendererClassName;
  if (!RegisterClassA(&wc)) return false;

  DWORD ex_style = WS_EX_APPWINDOW | WS_EX_WINDOWEDGE;
  DWORD style = WS_OVERLAPPEDWINDOW;
  if (window.FullScreen) {
    DEVMODEA mode = DisplayModeRequest(width, height, colour_bits);
    // The class stays registered and nothing else exists yet.
    if (ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN) != DISP_CHANGE_SUCCESSFUL) return false;
    ex_style = WS_EX_APPWINDOW;
    style = WS_POPUP;
    ShowCursor(FALSE);
  }
  AdjustWindowRectEx(&rect, style, FALSE, ex_style);

  window.RendererWindow =
      CreateWindowExA(ex_style, kRendererClassName, title, style | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                      0, 0, rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                      window.ModuleInstance, nullptr);
  if (!window.RendererWindow) return TearDown(window);

  window.WindowDc = GetDC(window.RendererWindow);
  if (!window.WindowDc) return TearDown(window);

  const PIXELFORMATDESCRIPTOR pfd = PixelFormatRequest(colour_bits);
  const int format = ChoosePixelFormat(window.WindowDc, &pfd);
  if (format == 0) return TearDown(window);
  if (!SetPixelFormat(window.WindowDc, format, &pfd)) return TearDown(window);

  window.GlContext = g_gl.CreateContext(window.WindowDc);
  if (!window.GlContext) return TearDown(window);
  if (!g_gl.MakeCurrent(window.WindowDc, window.GlContext)) return TearDown(window);

  ShowWindow(window.RendererWindow, SW_SHOW);
  SetForegroundWindow(window.RendererWindow);
  SetFocus(window.RendererWindow);
  SetProjection(width, height);
  return InitGlState();
}

void DestroyRendererWindow(GlWindow& window) {
  if (window.FullScreen) {
    ChangeDisplaySettingsA(nullptr, 0);
    ShowCursor(TRUE);
  }
  if (window.GlContext) {
    g_gl.MakeCurrent(nullptr, nullptr);
    g_gl.DeleteContext(window.GlContext);
    window.GlContext = nullptr;
  }
  if (window.WindowDc) {
    ReleaseDC(window.RendererWindow, window.WindowDc);
    window.WindowDc = nullptr;
  }
  if (window.RendererWindow) {
    DestroyWindow(window.RendererWindow);
    window.RendererWindow = nullptr;
  }
  UnregisterClassA(kRendererClassName, window.ModuleInstance);
}

void SetProjection(int width, int height) {
  if (height == 0) height = 1;
  g_gl.Viewport(0, 0, width, height);
  g_gl.MatrixMode(GL_PROJECTION);
  g_gl.LoadIdentity();
  g_gl.Perspective(kFieldOfViewDegrees, static_cast<double>(width) / static_cast<double>(height),
                   kNearPlane, kFarPlane);
  g_gl.MatrixMode(GL_MODELVIEW);
  g_gl.LoadIdentity();
}

bool InitGlState() {
  g_gl.ShadeModel(GL_SMOOTH);
  g_gl.ClearColor(0.0f, 0.0f, 0.0f, 0.5f);
  g_gl.ClearDepth(1.0);
  g_gl.Enable(GL_DEPTH_TEST);
  g_gl.DepthFunc(GL_LEQUAL);
  g_gl.Hint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
  return true;
}
