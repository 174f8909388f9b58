#include "gl_window.h"

#include "cloud_view.h"
#include "display_mode.h"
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

// The primary monitor on the virtual screen: its top left corner is 0,0.
static RECT PrimaryMonitorRect() {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  if (GetMonitorInfoA(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &info)) return info.rcMonitor;
  return RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

static bool SwitchDisplay(int width, int height, int colour_bits) {
  DEVMODEA mode = DisplayModeRequest(width, height, colour_bits);
  return g_display_mode.ChangeSettings(&mode, CDS_FULLSCREEN) == DISP_CHANGE_SUCCESSFUL;
}

static bool TearDown(GlWindow& window) {
  DestroyRendererWindow(window);
  return false;
}

bool CreateRendererWindow(GlWindow& window, WNDPROC window_proc, const char* title,
                          int width, int height, int colour_bits, bool full_screen, bool keep_resolution) {
  RECT rect = {0, 0, width, height};
  POINT origin = {0, 0};
  window.FullScreen = full_screen;
  window.DisplaySwitched = false;
  window.View = CloudView();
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
    // A display that refuses the mode shows the cloud at its own mode, as
    // one whose mode is to be kept.
    window.DisplaySwitched = !keep_resolution && SwitchDisplay(width, height, colour_bits);
    if (window.DisplaySwitched) {
      window.SwitchedWidth = width;
      window.SwitchedHeight = height;
    } else {
      const RECT monitor = PrimaryMonitorRect();
      origin = {monitor.left, monitor.top};
      width = monitor.right - monitor.left;
      height = monitor.bottom - monitor.top;
      rect = {0, 0, width, height};
      window.View.Fitted = true;
    }
    ex_style = WS_EX_APPWINDOW;
    style = WS_POPUP;
    ShowCursor(FALSE);
  }
  AdjustWindowRectEx(&rect, style, FALSE, ex_style);

  window.RendererWindow =
      CreateWindowExA(ex_style, kRendererClassName, title, style | WS_CLIPSIBLINGS | WS_CLIPCHILDREN,
                      origin.x, origin.y, rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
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
  window.View = FitCloudView(window.View.Fitted, width, height);
  SetProjection(window.View);
  return InitGlState();
}

void FollowPrimaryMonitor(GlWindow& window) {
  if (!window.RendererWindow) return;
  const RECT monitor = PrimaryMonitorRect();
  if (!window.View.Fitted) {
    const bool left_switched_mode = monitor.right - monitor.left != window.SwitchedWidth ||
                                    monitor.bottom - monitor.top != window.SwitchedHeight;
    if (!window.DisplaySwitched || !left_switched_mode) return;
    // From here on fitted, as a run that keeps the screen's mode; also where
    // the system has already given the window the new size.
    RECT client = {};
    GetClientRect(window.RendererWindow, &client);
    window.View = FitCloudView(true, client.right, client.bottom);
    SetProjection(window.View);
  }
  // A new size comes back as WM_SIZE, which fits the cloud again.
  SetWindowPos(window.RendererWindow, nullptr, monitor.left, monitor.top, monitor.right - monitor.left,
               monitor.bottom - monitor.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void DestroyRendererWindow(GlWindow& window) {
  if (window.FullScreen) {
    // The restore's own display change comes back to the window while it
    // still exists: nothing follows the monitor from here on.
    const bool restore = window.DisplaySwitched;
    window.DisplaySwitched = false;
    window.View.Fitted = false;
    if (restore) g_display_mode.ChangeSettings(nullptr, 0);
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

void SetProjection(const CloudView& view) {
  g_gl.Viewport(view.Left, view.Bottom, view.Width, view.Height);
  g_gl.MatrixMode(GL_PROJECTION);
  g_gl.LoadIdentity();
  g_gl.Perspective(kFieldOfViewDegrees, view.Aspect, kNearPlane, kFarPlane);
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
