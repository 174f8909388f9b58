// Every GL call of a run, recorded through the renderer's table of GL
// functions: the window's set-up, one frame and the tear-down, with the
// renderer's own window procedure; and its display-mode calls through
// theirs. Each case has a display of its own, of the size CMakeLists.txt
// gives it.
#include "display_mode.h"
#include "draw_frame.h"
#include "gl_api.h"
#include "renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_calls;

// One call as the recorders write it and the expected stream spells it.
std::string Call(const char* format, ...) {
  char text[160];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  return text;
}

template <typename... Values>
void Record(const char* format, Values... values) {
  g_calls.push_back(Call(format, values...));
}

const HGLRC kContext = reinterpret_cast<HGLRC>(0x5150);

// Recorders in place of every member of the table; none reaches GL.
void APIENTRY Viewport(GLint x, GLint y, GLsizei w, GLsizei h) { Record("Viewport %d %d %d %d", x, y, w, h); }
void APIENTRY MatrixMode(GLenum mode) { Record("MatrixMode %#x", mode); }
void APIENTRY LoadIdentity() { Record("LoadIdentity"); }
void APIENTRY ShadeModel(GLenum mode) { Record("ShadeModel %#x", mode); }
void APIENTRY ClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a) {
  Record("ClearColor %.9g %.9g %.9g %.9g", r, g, b, a);
}
void APIENTRY ClearDepth(GLclampd depth) { Record("ClearDepth %.17g", depth); }
void APIENTRY Enable(GLenum capability) { Record("Enable %#x", capability); }
void APIENTRY DepthFunc(GLenum function) { Record("DepthFunc %#x", function); }
void APIENTRY Hint(GLenum target, GLenum mode) { Record("Hint %#x %#x", target, mode); }
void APIENTRY Perspective(GLdouble fovy, GLdouble aspect, GLdouble z_near, GLdouble z_far) {
  Record("Perspective %.17g %.17g %.17g %.17g", fovy, aspect, z_near, z_far);
}
void APIENTRY Clear(GLbitfield mask) { Record("Clear %#x", mask); }
void APIENTRY Translatef(GLfloat x, GLfloat y, GLfloat z) { Record("Translatef %.9g %.9g %.9g", x, y, z); }
void APIENTRY Rotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) {
  Record("Rotatef %.9g %.9g %.9g %.9g", angle, x, y, z);
}
void APIENTRY PointSize(GLfloat size) { Record("PointSize %.9g", size); }
void APIENTRY Begin(GLenum mode) { Record("Begin %#x", mode); }
void APIENTRY Color3f(GLfloat r, GLfloat g, GLfloat b) { Record("Color3f %.9g %.9g %.9g", r, g, b); }
void APIENTRY Vertex3f(GLfloat x, GLfloat y, GLfloat z) { Record("Vertex3f %.9g %.9g %.9g", x, y, z); }
void APIENTRY End() { Record("End"); }
HGLRC WINAPI CreateContext(HDC) {
  Record("CreateContext");
  return kContext;
}
BOOL WINAPI MakeCurrent(HDC dc, HGLRC context) {
  Record(dc && context == kContext ? "MakeCurrent the context"
         : context                  ? "MakeCurrent another"
                                    : "MakeCurrent none");
  return TRUE;
}
BOOL WINAPI DeleteContext(HGLRC context) {
  Record(context == kContext ? "DeleteContext the context" : "DeleteContext another");
  return TRUE;
}

// The driver's extension functions, as a scripted driver has them.
struct Driver {
  bool lists_by_arb, lists_by_ext;  // which of the two calls that list its WGL extensions it has
  const char* extensions;
};
// Every driver here knows the swap interval call; only its list tells.
Driver g_driver = {true, false, "WGL_ARB_extensions_string WGL_EXT_swap_control"};

const char* WINAPI ExtensionsStringArb(HDC dc) {
  Record(dc ? "GetExtensionsStringARB" : "GetExtensionsStringARB without a DC");
  return g_driver.extensions;
}
const char* WINAPI ExtensionsStringExt() {
  Record("GetExtensionsStringEXT");
  return g_driver.extensions;
}
BOOL WINAPI SwapIntervalExt(int interval) {
  Record("SwapIntervalEXT %d", interval);
  return TRUE;
}
template <typename Function>
PROC AsProc(Function function) {
  return reinterpret_cast<PROC>(reinterpret_cast<void (*)()>(function));
}
PROC WINAPI GetProcAddress(LPCSTR name) {
  Record("GetProcAddress %s", name);
  const std::string wanted = name;
  if (wanted == "wglGetExtensionsStringARB" && g_driver.lists_by_arb)
    return AsProc(ExtensionsStringArb);
  if (wanted == "wglGetExtensionsStringEXT" && g_driver.lists_by_ext)
    return AsProc(ExtensionsStringExt);
  if (wanted == "wglSwapIntervalEXT") return AsProc(SwapIntervalExt);
  return nullptr;
}

// The display-mode calls, in a list of their own; they reach the display.
std::vector<std::string> g_display_calls;
LONG WINAPI ChangeSettings(DEVMODEA* mode, DWORD flags) {
  g_display_calls.push_back(mode ? Call("switch %lux%lux%lu flags %#lx", mode->dmPelsWidth, mode->dmPelsHeight,
                                        mode->dmBitsPerPel, flags)
                                 : Call("restore flags %#lx", flags));
  return ChangeDisplaySettingsA(mode, flags);
}

GlApi Recorders() {
  GlApi api;
  api.Viewport = Viewport;
  api.MatrixMode = MatrixMode;
  api.LoadIdentity = LoadIdentity;
  api.ShadeModel = ShadeModel;
  api.ClearColor = ClearColor;
  api.ClearDepth = ClearDepth;
  api.Enable = Enable;
  api.DepthFunc = DepthFunc;
  api.Hint = Hint;
  api.Perspective = Perspective;
  api.Clear = Clear;
  api.Translatef = Translatef;
  api.Rotatef = Rotatef;
  api.PointSize = PointSize;
  api.Begin = Begin;
  api.Color3f = Color3f;
  api.Vertex3f = Vertex3f;
  api.End = End;
  api.CreateContext = CreateContext;
  api.MakeCurrent = MakeCurrent;
  api.DeleteContext = DeleteContext;
  api.GetProcAddress = GetProcAddress;
  return api;
}

// What the stream must be, block by block, in GL's own terms.
struct Expected {
  std::vector<std::string> calls;
  template <typename... Values>
  void Add(const char* format, Values... values) {
    calls.push_back(Call(format, values...));
  }
  // The viewport, the 45-degree perspective from 0.1 (as a float) to 100.
  void Projection(int left, int bottom, int width, int height, double aspect) {
    Add("Viewport %d %d %d %d", left, bottom, width, height);
    Add("MatrixMode 0x1701");  // GL_PROJECTION
    Add("LoadIdentity");
    Add("Perspective %.17g %.17g %.17g %.17g", 45.0, aspect, double(0.1f), 100.0);
    Add("MatrixMode 0x1700");  // GL_MODELVIEW
    Add("LoadIdentity");
  }
  void FixedState() {
    Add("ShadeModel 0x1d01");  // GL_SMOOTH
    Add("ClearColor 0 0 0 0.5");
    Add("ClearDepth 1");
    Add("Enable 0xb71");      // GL_DEPTH_TEST
    Add("DepthFunc 0x203");   // GL_LEQUAL
    Add("Hint 0xc50 0x1102");  // GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST
  }
  void Frame(const CloudFrame& frame, int point_size) {
    Add("Clear 0x4100");  // colour and depth
    Add("LoadIdentity");
    Add("Translatef 0 0 -5");
    Add("Rotatef %.9g 0 1 0", frame.spin_angle);
    Add("Rotatef -45 0.5 0 0");
    Add("PointSize %d", point_size);
    Add("Begin 0");  // GL_POINTS
    for (int i = 0; i < frame.point_count; ++i) {
      const CloudPoint& p = frame.points[i];
      Add("Color3f %.9g %.9g %.9g", p.red, p.green, p.blue);
      Add("Vertex3f %.9g %.9g %.9g", p.x, p.y, p.z);
    }
    Add("End");
  }
};

void ExpectSameCalls(const std::vector<std::string>& actual, const std::vector<std::string>& expected) {
  const auto first = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
  if (first.first == actual.end() && first.second == expected.end()) return;
  const size_t at = first.first - actual.begin();
  ADD_FAILURE() << "call " << at << " of " << actual.size() << " is \""
                << (first.first != actual.end() ? *first.first : "(none)") << "\", expected \""
                << (first.second != expected.end() ? *first.second : "(none)") << "\" of " << expected.size();
}

int CursorCount() {
  const int count = ShowCursor(TRUE) - 1;
  ShowCursor(FALSE);
  return count;
}

const char kSwitch[] = "switch 1024x768x32 flags 0x4";  // CDS_FULLSCREEN
const char kRestore[] = "restore flags 0";

struct RunCase {
  bool keep_resolution;
  int screen_width, screen_height;
  // The viewport, the aspect and the point size the design's calls get.
  int left, bottom, width, height;
  double aspect;
  int point_size;
  bool display_switched;
  std::vector<std::string> display_calls;
  bool steady_speed = false;
  // With steady speed: the calls at set-up, after the fixed state, that ask for the swap interval.
  std::vector<std::string> swap_interval_calls = {};
};

// Opens the window as OpenRendererWindow does once the GL functions are
// loaded, draws one frame and tears down, with recorders in the GL and
// display tables; checks the streams against the run's. Between the frame
// and the tear-down, another program moves the window and a display change
// comes with the screen as it was: a switched window stays where it was
// put, one at the screen's own mode covers the monitor again.
void RecordRunAndCompare(const RunCase& run) {
  ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), run.screen_width) << "the session's screen";
  ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), run.screen_height);
  const GlApi saved = g_gl;
  const DisplayModeApi saved_display = g_display_mode;
  g_gl = Recorders();
  g_display_mode.ChangeSettings = ChangeSettings;
  g_calls.clear();
  g_calls.reserve(2 * kCloudCapacity + 100);
  g_display_calls.clear();
  Renderer& renderer = g_renderer;
  renderer = Renderer();
  renderer.options.KeepResolution = run.keep_resolution;
  renderer.options.SteadySpeed = run.steady_speed;
  const int cursor_before = CursorCount();
  ASSERT_TRUE(SetUpRendererWindow(renderer));
  EXPECT_EQ(renderer.window.DisplaySwitched, run.display_switched);
  const HWND window = renderer.window.RendererWindow;
  RECT rect = {};
  GetWindowRect(window, &rect);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right, run.display_switched ? 1024 : run.screen_width);
  EXPECT_EQ(rect.bottom, run.display_switched ? 768 : run.screen_height);
  EXPECT_EQ(CursorCount(), cursor_before - 1) << "the cursor is hidden during the run";
  DrawFrame(renderer.animation, renderer.frame, renderer.window.View.PointSize);
  const std::vector<std::string> run_calls = g_calls;

  SetWindowPos(window, nullptr, 10, 20, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
  SendMessageA(window, WM_DISPLAYCHANGE, 32, MAKELPARAM(run.screen_width, run.screen_height));
  GetWindowRect(window, &rect);
  const RECT left_alone = {10, 20, 310, 220}, covering = {0, 0, run.screen_width, run.screen_height};
  EXPECT_TRUE(EqualRect(&rect, run.display_switched ? &left_alone : &covering))
      << "after the display change: " << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
  EXPECT_EQ(renderer.window.View.Fitted, !run.display_switched);

  g_calls.clear();
  DestroyMonitorCovers(renderer.covers);
  DestroyRendererWindow(renderer.window);
  EXPECT_EQ(CursorCount(), cursor_before);
  g_gl = saved;
  g_display_mode = saved_display;
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), run.screen_width) << "the screen's mode is back";
  EXPECT_EQ(g_display_calls, run.display_calls);

  // The window's creation may send WM_SIZE before the context exists; each
  // sets the projection as the design has it, to no effect.
  const auto context = std::find(run_calls.begin(), run_calls.end(), "CreateContext");
  ASSERT_NE(context, run_calls.end());
  Expected expected;
  for (auto i = run_calls.begin(); i + 6 <= context; i += 6)
    expected.Projection(run.left, run.bottom, run.width, run.height, run.aspect);
  expected.Add("CreateContext");
  expected.Add("MakeCurrent the context");
  expected.Projection(run.left, run.bottom, run.width, run.height, run.aspect);
  expected.FixedState();
  expected.calls.insert(expected.calls.end(), run.swap_interval_calls.begin(), run.swap_interval_calls.end());
  expected.Frame(renderer.frame, run.point_size);
  ExpectSameCalls(run_calls, expected.calls);
  ExpectSameCalls(g_calls, {"MakeCurrent none", "DeleteContext the context"});
}

// A screen of 1024x768 with both settings off: the design's calls.
TEST(GlStream, BothSettingsOffGiveTheDesignsCallsCallForCall) {
  RecordRunAndCompare({false, 1024, 768, 0, 0, 1024, 768, 1024.0 / 768.0, 3, true, {kSwitch, kRestore}});
}

// Steady speed: the design's calls and one request for swap interval 1 at
// set-up, where the driver lists the extension by either call.
TEST(GlStream, SteadySpeedAsksForTheSwapIntervalOnceWhereTheDriverHasIt) {
  const std::string arb = "GetProcAddress wglGetExtensionsStringARB",
                    ext = "GetProcAddress wglGetExtensionsStringEXT";
  const std::string swap = "GetProcAddress wglSwapIntervalEXT";
  const struct {
    Driver driver;
    std::vector<std::string> calls;
  } cases[] = {
      {{true, true, "WGL_ARB_extensions_string WGL_EXT_swap_control WGL_ARB_pixel_format"},
       {arb, "GetExtensionsStringARB", swap, "SwapIntervalEXT 1"}},
      {{false, true, "WGL_EXT_swap_control"}, {arb, ext, "GetExtensionsStringEXT", swap, "SwapIntervalEXT 1"}},
      // Absent: names that only begin or end like it, an empty list, no list.
      {{true, false, "WGL_EXT_swap_control_tear XWGL_EXT_swap_control"}, {arb, "GetExtensionsStringARB"}},
      {{true, false, ""}, {arb, "GetExtensionsStringARB"}},
      {{true, false, nullptr}, {arb, "GetExtensionsStringARB"}},
      {{false, false, "WGL_EXT_swap_control"}, {arb, ext}},
  };
  const Driver saved = g_driver;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.driver.extensions ? c.driver.extensions : "(no list)");
    g_driver = c.driver;
    RunCase run = {false, 1024, 768, 0, 0, 1024, 768, 1024.0 / 768.0, 3, true, {kSwitch, kRestore}};
    run.steady_speed = true;
    run.swap_interval_calls = c.calls;
    RecordRunAndCompare(run);
  }
  g_driver = saved;
}

// A 1280x1024 screen refuses 1024x768: the run keeps the screen's mode, as
// it does when asked to, with the design's projection in the centred
// 1280x960 and points of 4 pixels. Neither restores the display.
TEST(GlStream, AScreenThatKeepsItsModeGetsTheFittedViewport) {
  for (bool keep_resolution : {false, true}) {
    SCOPED_TRACE(keep_resolution ? "kept on request" : "switch refused");
    const std::vector<std::string> display_calls =
        keep_resolution ? std::vector<std::string>{} : std::vector<std::string>{kSwitch};
    RecordRunAndCompare({keep_resolution, 1280, 1024, 0, 32, 1280, 960, 1024.0 / 768.0, 4, false, display_calls});
  }
}

}  // namespace
