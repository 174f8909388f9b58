// The cloud on every monitor, as the GL calls of each context show it: the
// session's Wine sees three monitors (see tests/renderer/CMakeLists), the
// primary 1024x768, one 1280x1024 and one 768x1024 turned upright. Each
// context's calls are recorded on their own, with the points of a frame
// counted and summed up, so that frames can be compared as wholes.
#include "draw_frame.h"
#include "gl_api.h"
#include "renderer.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Contexts are numbered from 1 in the order they are made; 0 is none.
std::map<int, std::vector<std::string>> g_streams;
std::vector<std::string> g_contexts;  // every make-current and delete, in order
int g_current = 0, g_made = 0;
bool g_covers_get_no_context = false;
std::uint32_t g_points_sum = 0;
int g_point_count = 0;

void Record(const char* format, ...) {
  char text[160];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  g_streams[g_current].push_back(text);
}

void AddToSum(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  g_points_sum = (g_points_sum ^ bits) * 16777619u;
}

int ContextNumber(HGLRC context) { return static_cast<int>(reinterpret_cast<std::intptr_t>(context)); }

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
void APIENTRY Begin(GLenum mode) {
  Record("Begin %#x", mode);
  g_points_sum = 2166136261u;
  g_point_count = 0;
}
void APIENTRY Color3f(GLfloat r, GLfloat g, GLfloat b) {
  AddToSum(r), AddToSum(g), AddToSum(b);
}
void APIENTRY Vertex3f(GLfloat x, GLfloat y, GLfloat z) {
  AddToSum(x), AddToSum(y), AddToSum(z);
  ++g_point_count;
}
void APIENTRY End() {
  Record("%d points, sum %08x", g_point_count, g_points_sum);
  Record("End");
}
HGLRC WINAPI CreateContext(HDC) {
  // The cloud's own window's context is the first.
  if (g_made >= 1 && g_covers_get_no_context) return nullptr;
  return reinterpret_cast<HGLRC>(static_cast<std::intptr_t>(++g_made));
}
BOOL WINAPI MakeCurrent(HDC dc, HGLRC context) {
  g_current = dc ? ContextNumber(context) : 0;
  g_contexts.push_back("current " + std::to_string(g_current));
  return TRUE;
}
BOOL WINAPI DeleteContext(HGLRC context) {
  g_contexts.push_back("delete " + std::to_string(ContextNumber(context)));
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

// The calls a context must get: its set-up, then frames.
struct Expected {
  std::vector<std::string> calls;
  void Add(const std::string& call) { calls.push_back(call); }
  void SetUp(int left, int bottom, int width, int height) {
    char text[160];
    std::snprintf(text, sizeof text, "Viewport %d %d %d %d", left, bottom, width, height);
    for (const char* call : std::initializer_list<const char*>{text, "MatrixMode 0x1701", "LoadIdentity",
                             "Perspective 45 1.3333333333333333 0.10000000149011612 100", "MatrixMode 0x1700",
                             "LoadIdentity", "ShadeModel 0x1d01", "ClearColor 0 0 0 0.5", "ClearDepth 1",
                             "Enable 0xb71", "DepthFunc 0x203", "Hint 0xc50 0x1102"})
      Add(call);
  }
  // The frame as the primary's context got it, with another point size.
  void Frame(const std::vector<std::string>& primary_frame, int point_size) {
    for (const std::string& call : primary_frame)
      Add(call.rfind("PointSize", 0) == 0 ? "PointSize " + std::to_string(point_size) : call);
  }
};

// Which monitor a cover lies on, by its place: its view and point size.
struct CoverCase {
  ScreenRect place;
  int left, bottom, width, height, point_size;
};
const CoverCase kCovers[] = {
    {{1024, 0, 2304, 1024}, 0, 32, 1280, 960, 4},  // 5:4, black above and below
    {{2304, 0, 3072, 1024}, 0, 224, 768, 576, 3},  // upright
};

class CoverClouds : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(GetSystemMetrics(SM_CMONITORS), 3);
    saved_ = g_gl;
    g_gl = Recorders();
    Reset();
  }
  void TearDown() override { g_gl = saved_; }
  static void Reset() {
    g_streams.clear();
    g_contexts.clear();
    g_current = g_made = 0;
    g_renderer = Renderer();
  }

  // Opens the run's windows with the given switch, draws and shows two
  // frames as the loop does, tears down as the loop does; the calls of the
  // primary's context of each frame, from its Clear to its End.
  std::vector<std::vector<std::string>> Run(bool every_monitor) {
    renderer_.options.EveryMonitor = every_monitor;
    EXPECT_TRUE(SetUpRendererWindow(renderer_));
    EXPECT_EQ(renderer_.covers.Windows.size(), 2u);
    std::vector<std::vector<std::string>> frames;
    for (int i = 0; i < 2; ++i) {
      const size_t before = g_streams[1].size();
      DrawFrame(renderer_.animation, renderer_.frame, renderer_.window.View.PointSize);
      frames.emplace_back(g_streams[1].begin() + before, g_streams[1].end());
      ShowFrame(renderer_);
    }
    return frames;
  }
  void Close() {
    DestroyMonitorCovers(renderer_.covers);
    DestroyRendererWindow(renderer_.window);
  }

  GlApi saved_;
  // The window procedure's own state.
  Renderer& renderer_ = g_renderer;
};

// The primary's context gets the same calls whatever the switch; each cover
// its own projection once and then every frame the primary drew.
TEST_F(CoverClouds, EveryMonitorGetsThePrimarysFramesInItsOwnFittedView) {
  const auto frames = Run(true);
  // The cloud is computed once a frame: two frames, two steps of the turn.
  AnimationState two_steps;
  AdvanceSpinAngle(two_steps);
  AdvanceSpinAngle(two_steps);
  EXPECT_EQ(renderer_.animation.SpinAngle, two_steps.SpinAngle);
  ASSERT_NE(frames[0], frames[1]);

  std::map<int, const CoverCase*> cover_of_context;
  for (size_t i = 0; i < renderer_.covers.Windows.size(); ++i)
    for (const CoverCase& c : kCovers)
      if (renderer_.covers.Places[i] == c.place)
        cover_of_context[ContextNumber(renderer_.covers.Clouds[i].Context)] = &c;
  ASSERT_EQ(cover_of_context.size(), 2u);
  // The primary is current after every step: the covers' set-up, each frame.
  std::vector<std::string> contexts = {"current 1"};
  for (const auto& c : cover_of_context) contexts.insert(contexts.end(), {"current " + std::to_string(c.first), "current 1"});
  for (int frame = 0; frame < 2; ++frame) {
    for (const auto& c : cover_of_context) contexts.push_back("current " + std::to_string(c.first));
    contexts.push_back("current 1");
  }
  EXPECT_EQ(g_contexts, contexts);

  Expected primary;
  primary.SetUp(0, 0, 1024, 768);
  for (const auto& f : frames) primary.Frame(f, 3);
  EXPECT_EQ(g_streams[1], primary.calls);
  for (const auto& c : cover_of_context) {
    SCOPED_TRACE(c.second->width);
    Expected cover;
    cover.SetUp(c.second->left, c.second->bottom, c.second->width, c.second->height);
    for (const auto& f : frames) cover.Frame(f, c.second->point_size);
    EXPECT_EQ(g_streams[c.first], cover.calls);
  }

  // The covers' contexts go with the covers, before the primary's.
  g_contexts.clear();
  Close();
  std::vector<std::string> deleted;
  for (const auto& c : cover_of_context) deleted.push_back("delete " + std::to_string(c.first));
  deleted.insert(deleted.end(), {"current 0", "delete 1"});
  EXPECT_EQ(g_contexts, deleted);

  // Covers made again after the run are black, until asked for the cloud.
  CreateMonitorCovers(renderer_.covers, GetModuleHandleA(nullptr), nullptr);
  ASSERT_EQ(renderer_.covers.Clouds.size(), 2u);
  for (const CoverCloud& cloud : renderer_.covers.Clouds) EXPECT_EQ(cloud.Context, nullptr);
  DestroyMonitorCovers(renderer_.covers);
}

// With the switch off, or where a cover cannot have a context, the covers
// are black and the run's calls are the primary's alone.
TEST_F(CoverClouds, BlackCoversMakeNoCallOfTheirOwn) {
  const struct {
    const char* name;
    bool every_monitor, covers_get_no_context;
    std::vector<std::string> contexts;
  } cases[] = {
      {"switch off", false, false, {"current 1"}},
      // Each cover's set-up gives the primary its context back.
      {"no context for a cover", true, true, {"current 1", "current 1", "current 1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Reset();
    g_covers_get_no_context = c.covers_get_no_context;
    const auto frames = Run(c.every_monitor);
    g_covers_get_no_context = false;
    for (const CoverCloud& cloud : renderer_.covers.Clouds) EXPECT_EQ(cloud.Context, nullptr);
    EXPECT_EQ(g_contexts, c.contexts);
    Expected primary;
    primary.SetUp(0, 0, 1024, 768);
    for (const auto& f : frames) primary.Frame(f, 3);
    EXPECT_EQ(g_streams[1], primary.calls);
    for (const auto& stream : g_streams) EXPECT_TRUE(stream.first <= 1) << "calls in context " << stream.first;
    Close();
    EXPECT_EQ(g_contexts.back(), "delete 1");
  }
}

}  // namespace
