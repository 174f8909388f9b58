// Every GL call of a run, recorded through the renderer's table of GL
// functions: the window's set-up, one frame and the tear-down, with the
// renderer's own window procedure. Each case has a display of its own, of
// the size CMakeLists.txt gives it.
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

struct Run {
  bool keep_resolution;
  int screen_width, screen_height;
  // The viewport, the aspect and the point size the design's calls get.
  int left, bottom, width, height;
  double aspect;
  int point_size;
  bool display_switched;
};

// Opens the window with the arguments OpenRendererWindow gives, draws one
// frame and tears down, with recorders in the GL table; checks the stream
// against the run's.
void RecordRunAndCompare(const Run& run) {
  ASSERT_EQ(GetSystemMetrics(SM_CXSCREEN), run.screen_width) << "the session's screen";
  ASSERT_EQ(GetSystemMetrics(SM_CYSCREEN), run.screen_height);
  const GlApi saved = g_gl;
  g_gl = Recorders();
  g_calls.clear();
  g_calls.reserve(2 * kCloudCapacity + 100);
  Renderer& renderer = g_renderer;
  renderer = Renderer();
  const int cursor_before = CursorCount();
  ASSERT_TRUE(CreateRendererWindow(renderer.window, RendererWndProc, "Zentrope_VC", 1024, 768, 32, true,
                                   run.keep_resolution));
  EXPECT_EQ(renderer.window.DisplaySwitched, run.display_switched);
  RECT rect = {};
  GetWindowRect(renderer.window.RendererWindow, &rect);
  EXPECT_EQ(rect.left, 0);
  EXPECT_EQ(rect.top, 0);
  EXPECT_EQ(rect.right, run.display_switched ? 1024 : run.screen_width);
  EXPECT_EQ(rect.bottom, run.display_switched ? 768 : run.screen_height);
  EXPECT_EQ(CursorCount(), cursor_before - 1) << "the cursor is hidden during the run";
  DrawFrame(renderer.animation, renderer.frame, renderer.window.View.PointSize);
  DestroyRendererWindow(renderer.window);
  EXPECT_EQ(CursorCount(), cursor_before);
  g_gl = saved;
  EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), run.screen_width) << "the screen's mode is back";

  // The window's creation may send WM_SIZE before the context exists; each
  // sets the projection as the design has it, to no effect.
  const auto context = std::find(g_calls.begin(), g_calls.end(), "CreateContext");
  ASSERT_NE(context, g_calls.end());
  Expected expected;
  for (auto i = g_calls.begin(); i + 6 <= context; i += 6)
    expected.Projection(run.left, run.bottom, run.width, run.height, run.aspect);
  expected.Add("CreateContext");
  expected.Add("MakeCurrent the context");
  expected.Projection(run.left, run.bottom, run.width, run.height, run.aspect);
  expected.FixedState();
  expected.Frame(renderer.frame, run.point_size);
  expected.Add("MakeCurrent none");
  expected.Add("DeleteContext the context");
  ExpectSameCalls(g_calls, expected.calls);
}

// A screen of 1024x768 with both settings off: the design's calls.
TEST(GlStream, BothSettingsOffGiveTheDesignsCallsCallForCall) {
  RecordRunAndCompare({false, 1024, 768, 0, 0, 1024, 768, 1024.0 / 768.0, 3, true});
}

// A 1280x1024 screen refuses 1024x768: the run keeps the screen's mode, as
// it does when asked to, with the design's projection in the centred
// 1280x960 and points of 4 pixels.
TEST(GlStream, AScreenThatKeepsItsModeGetsTheFittedViewport) {
  for (bool keep_resolution : {false, true}) {
    SCOPED_TRACE(keep_resolution ? "kept on request" : "switch refused");
    RecordRunAndCompare({keep_resolution, 1280, 1024, 0, 32, 1280, 960, 1024.0 / 768.0, 4, false});
  }
}

}  // namespace
