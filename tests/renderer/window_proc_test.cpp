#include "hidden_gl_window.h"
#include "window_proc.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// The renderer's message handling on a hidden window with a current context,
// and a CBT hook that sees which system commands reach the default processing.
class RendererWindowProc : public ::testing::Test {
 protected:
  static RendererInput* input;
  static CloudView* view;
  static std::vector<WPARAM>* default_commands;

  static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    return HandleRendererMessage(*input, *view, w, m, wp, lp);
  }
  static LRESULT CALLBACK CbtHook(int code, WPARAM wp, LPARAM lp) {
    if (code == HCBT_SYSCOMMAND) {
      default_commands->push_back(wp);
      return 1;  // keep the command from acting on the test window
    }
    return CallNextHookEx(nullptr, code, wp, lp);
  }

  void SetUp() override {
    input = &input_;
    view = &view_;
    default_commands = &commands_;
    gl_ = std::make_unique<HiddenGlWindow>(Proc);
    ASSERT_TRUE(gl_->current());
    window_ = gl_->window();
    hook_ = SetWindowsHookExA(WH_CBT, CbtHook, nullptr, GetCurrentThreadId());
    DrainQueue();
  }
  void TearDown() override {
    if (hook_) UnhookWindowsHookEx(hook_);
    gl_.reset();
    DrainQueue();
  }
  void DrainQueue() {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
  LRESULT Send(UINT message, WPARAM wparam, LPARAM lparam) {
    return HandleRendererMessage(input_, view_, window_, message, wparam, lparam);
  }

  RendererInput input_;
  CloudView view_;
  std::vector<WPARAM> commands_;
  std::unique_ptr<HiddenGlWindow> gl_;
  HWND window_ = nullptr;
  HHOOK hook_ = nullptr;
};
RendererInput* RendererWindowProc::input;
CloudView* RendererWindowProc::view;
std::vector<WPARAM>* RendererWindowProc::default_commands;

TEST_F(RendererWindowProc, ActivateLooksOnlyAtTheMinimizedFlag) {
  struct Case {
    WORD state, minimized;
    bool active;
  } const cases[] = {
      {WA_ACTIVE, 0, true}, {WA_INACTIVE, 0, true}, {WA_CLICKACTIVE, 0, true},
      {WA_ACTIVE, 1, false}, {WA_INACTIVE, 1, false},
  };
  for (const Case& c : cases) {
    input_.WindowActive = !c.active;
    EXPECT_EQ(Send(WM_ACTIVATE, MAKEWPARAM(c.state, c.minimized), 0), 0);
    EXPECT_EQ(input_.WindowActive, c.active) << c.state << "/" << c.minimized;
  }
}

TEST_F(RendererWindowProc, SwallowsScreenSaverAndMonitorPowerOnly) {
  EXPECT_EQ(Send(WM_SYSCOMMAND, SC_SCREENSAVE, 0), 0);
  EXPECT_EQ(Send(WM_SYSCOMMAND, SC_MONITORPOWER, 2), 0);
  EXPECT_TRUE(commands_.empty());
  // The whole wParam is compared: anything else goes to the default.
  const WPARAM others[] = {SC_MINIMIZE, SC_CLOSE, SC_SCREENSAVE + 1, SC_KEYMENU};
  for (WPARAM command : others) Send(WM_SYSCOMMAND, command, 0);
  EXPECT_EQ(commands_, std::vector<WPARAM>(std::begin(others), std::end(others)));
}

TEST_F(RendererWindowProc, CloseRequestPostsQuitWithCodeZeroAndKeepsTheWindow) {
  EXPECT_EQ(Send(WM_CLOSE, 0, 0), 0);
  EXPECT_TRUE(IsWindow(window_));
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 0u);
}

// Any key or the mouse ends a run as a close request does, through the
// quit message; without the setting none of it does, Escape aside.
TEST_F(RendererWindowProc, AnyInputEndsTheRunOnlyWithItsSetting) {
  const struct {
    UINT message;
    WPARAM wparam;
  } inputs[] = {{WM_KEYDOWN, 'A'}, {WM_SYSKEYDOWN, VK_MENU}, {WM_LBUTTONDOWN, MK_LBUTTON},
                {WM_RBUTTONDOWN, MK_RBUTTON}, {WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA)}};
  for (bool on : {false, true}) {
    for (const auto& input : inputs) {
      input_ = RendererInput();
      input_.AnyInput.On = on;
      Send(input.message, input.wparam, 0);
      MSG msg;
      EXPECT_EQ(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) != 0, on) << input.message;
      if (on) {
        EXPECT_EQ(msg.wParam, 0u);
      }
      DrainQueue();
    }
  }
  // The cursor has not moved since the start: the movements Windows sends
  // when a window appears or the cursor is hidden end nothing.
  input_ = RendererInput();
  input_.AnyInput.On = true;
  StartCursorWatch(input_.AnyInput);
  EXPECT_TRUE(input_.AnyInput.CursorStartKnown);
  Send(WM_MOUSEMOVE, 0, MAKELPARAM(512, 384));
  MSG msg;
  EXPECT_FALSE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_TRUE(IsWindow(window_));
}

TEST_F(RendererWindowProc, KeyTableFollowsDownAndUp) {
  struct Case {
    UINT message;
    WPARAM key;
    bool escape_after;
  } const steps[] = {
      {WM_KEYDOWN, VK_ESCAPE, true},  {WM_KEYDOWN, 'A', true},    {WM_KEYUP, 'A', true},
      {WM_SYSKEYDOWN, 'B', true},     {WM_KEYUP, VK_ESCAPE, false}, {WM_SYSKEYDOWN, VK_ESCAPE, false},
  };
  for (const Case& s : steps) {
    Send(s.message, s.key, 0);
    EXPECT_EQ(input_.KeyDown[VK_ESCAPE], s.escape_after) << s.message << " " << s.key;
  }
  EXPECT_FALSE(input_.KeyDown['A']);
  EXPECT_FALSE(input_.KeyDown['B']) << "system keys are not recorded";
}

TEST_F(RendererWindowProc, KeyCodesBeyondTheTableChangeNothing) {
  input_.KeyDown[0] = true;
  const RendererInput before = input_;
  for (WPARAM key : {WPARAM(256), WPARAM(257), WPARAM(0x10000)}) {
    Send(WM_KEYDOWN, key, 0);
    Send(WM_KEYUP, key, 0);
  }
  EXPECT_EQ(std::memcmp(before.KeyDown, input_.KeyDown, sizeof before.KeyDown), 0);
}

TEST_F(RendererWindowProc, SizeSetsViewportAndPerspective) {
  struct Case {
    bool fitted;
    int width, height;
    GLint viewport[4];
    double aspect;
  } const cases[] = {
      {false, 1024, 768, {0, 0, 1024, 768}, 1024.0 / 768},
      {false, 640, 0, {0, 0, 640, 1}, 640.0},
      {false, 0, 0, {0, 0, 0, 1}, 0.0},
      // Kept at the screen's mode: the design's projection in the centred 4:3 rectangle.
      {true, 1920, 1080, {240, 0, 1440, 1080}, 1024.0 / 768},
      {true, 1280, 1024, {0, 32, 1280, 960}, 1024.0 / 768},
      {true, 0, 0, {0, 0, 0, 0}, 1024.0 / 768},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fitted << " " << c.width << "x" << c.height);
    view_.Fitted = c.fitted;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    EXPECT_EQ(Send(WM_SIZE, SIZE_RESTORED, MAKELPARAM(c.width, c.height)), 0);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(viewport[i], c.viewport[i]) << i;
    EXPECT_EQ(view_.Fitted, c.fitted);
    GLint mode;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    GLfloat m[16];
    glGetFloatv(GL_PROJECTION_MATRIX, m);
    if (c.aspect == 0) {
      // Minimized: GLU refuses an aspect of 0 and leaves the identity.
      for (int i = 0; i < 16; ++i) EXPECT_EQ(m[i], i % 5 == 0 ? 1.0f : 0.0f) << i;
      continue;
    }
    const double f = 1.0 / std::tan(22.5 * 3.14159265358979323846 / 180.0);
    const double n = double(0.1f), fa = 100.0;
    EXPECT_FLOAT_EQ(m[0], float(f / c.aspect));
    EXPECT_FLOAT_EQ(m[5], float(f));
    EXPECT_FLOAT_EQ(m[10], float((fa + n) / (n - fa)));
    EXPECT_FLOAT_EQ(m[14], float(2 * fa * n / (n - fa)));
  }
}

TEST(AnyInputEnd, PressesEndItAndTheCursorOnlyBeyondFourPixelsFromItsStart) {
  constexpr bool kKnown = true, kUnknown = false;
  // A first key-down: repeat count 1, scan code of A; bit 30 marks a key already down.
  constexpr LPARAM kFirstPress = 0x001e0001, kRepeat = kFirstPress | (1L << 30);
  const struct Step {
    UINT message;
    LPARAM lparam;
    bool cursor_known;
    int x, y;
    bool ends;
  } presses[] = {
      {WM_KEYDOWN, kFirstPress, kUnknown, 0, 0, true},   {WM_SYSKEYDOWN, kFirstPress, kUnknown, 0, 0, true},
      {WM_KEYDOWN, 0, kUnknown, 0, 0, true},             {WM_KEYDOWN, 0x001e0005, kUnknown, 0, 0, true},
      {WM_LBUTTONDOWN, 0, kUnknown, 0, 0, true},         {WM_RBUTTONDOWN, 0, kUnknown, 0, 0, true},
      {WM_MBUTTONDOWN, 0, kUnknown, 0, 0, true},         {WM_XBUTTONDOWN, 0, kUnknown, 0, 0, true},
      {WM_LBUTTONDBLCLK, 0, kUnknown, 0, 0, true},       {WM_MOUSEWHEEL, 0, kUnknown, 0, 0, true},
      {WM_MOUSEHWHEEL, 0, kUnknown, 0, 0, true},
      // The wheel's position is on the screen: on a monitor above the
      // primary its y is negative, bit 30 set, and it still ends the run.
      {WM_MOUSEWHEEL, MAKELPARAM(300, -300), kUnknown, 0, 0, true},
      {WM_LBUTTONDOWN, MAKELPARAM(10, 0x4000), kUnknown, 0, 0, true},
      // The keyboard's auto-repeat of a key held since before the run.
      {WM_KEYDOWN, kRepeat, kUnknown, 0, 0, false},      {WM_SYSKEYDOWN, kRepeat, kUnknown, 0, 0, false},
      {WM_KEYDOWN, 1L << 30, kUnknown, 0, 0, false},
      // Releases, characters and the rest end nothing.
      {WM_KEYUP, 0, kUnknown, 0, 0, false},              {WM_SYSKEYUP, 0, kUnknown, 0, 0, false},
      {WM_CHAR, 0, kUnknown, 0, 0, false},               {WM_LBUTTONUP, 0, kUnknown, 0, 0, false},
      {WM_RBUTTONUP, 0, kUnknown, 0, 0, false},          {WM_SETCURSOR, 0, kUnknown, 0, 0, false},
      {WM_MOUSEACTIVATE, 0, kUnknown, 0, 0, false},      {WM_ACTIVATE, 0, kUnknown, 0, 0, false},
      {WM_PAINT, 0, kUnknown, 0, 0, false},              {WM_TIMER, 0, kUnknown, 0, 0, false},
  };
  for (const Step& s : presses) {
    AnyInputEnd on, off;
    on.On = true;
    EXPECT_EQ(InputEndsRun(on, s.message, s.lparam, s.cursor_known, s.x, s.y), s.ends)
        << s.message << " " << std::hex << s.lparam;
    EXPECT_FALSE(InputEndsRun(off, s.message, s.lparam, s.cursor_known, s.x, s.y)) << s.message;
  }

  // Movements, one run after another from a start at 100,100.
  const Step moves[] = {
      {WM_MOUSEMOVE, 0, kKnown, 100, 100, false},  // the movement Windows sends as a window appears
      {WM_MOUSEMOVE, 0, kKnown, 104, 96, false},   {WM_MOUSEMOVE, 0, kKnown, 96, 104, false},
      {WM_MOUSEMOVE, 0, kKnown, 101, 100, false},  {WM_MOUSEMOVE, 0, kUnknown, 500, 500, false},
      {WM_MOUSEMOVE, 0, kKnown, 105, 100, true},   {WM_MOUSEMOVE, 0, kKnown, 100, 95, true},
      {WM_MOUSEMOVE, 0, kKnown, 150, 100, true},   {WM_MOUSEMOVE, 0, kKnown, -400, 100, true},
  };
  for (const Step& s : moves) {
    AnyInputEnd watch;
    watch.On = true;
    SetCursorStart(watch, 100, 100);
    EXPECT_EQ(InputEndsRun(watch, s.message, s.lparam, s.cursor_known, s.x, s.y), s.ends) << s.x << "," << s.y;
  }

  // Without a start, the first known position becomes it: a run that
  // could not read the cursor as it began ends only on a later movement.
  AnyInputEnd late;
  late.On = true;
  EXPECT_FALSE(InputEndsRun(late, WM_MOUSEMOVE, 0, kUnknown, 0, 0));
  EXPECT_FALSE(InputEndsRun(late, WM_MOUSEMOVE, 0, kKnown, 700, 10));
  EXPECT_FALSE(InputEndsRun(late, WM_MOUSEMOVE, 0, kKnown, 704, 14));
  EXPECT_TRUE(InputEndsRun(late, WM_MOUSEMOVE, 0, kKnown, 700, 15));

  // Off, not even a movement across the screen ends it.
  AnyInputEnd off;
  SetCursorStart(off, 100, 100);
  EXPECT_FALSE(InputEndsRun(off, WM_MOUSEMOVE, 0, kKnown, 900, 700));
}

TEST(RendererRequests, PixelFormatAndDisplayMode) {
  const PIXELFORMATDESCRIPTOR pfd = PixelFormatRequest(32);
  EXPECT_EQ(pfd.nSize, 40);
  EXPECT_EQ(pfd.nVersion, 1);
  EXPECT_EQ(pfd.dwFlags, DWORD(PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER));
  EXPECT_EQ(pfd.cColorBits, 32);
  EXPECT_EQ(pfd.cDepthBits, 16);
  EXPECT_EQ(pfd.cAlphaBits + pfd.cAccumBits + pfd.cStencilBits + pfd.cAuxBuffers, 0);
  const DEVMODEA mode = DisplayModeRequest(1024, 768, 32);
  EXPECT_EQ(mode.dmSize, 148);
  EXPECT_EQ(mode.dmPelsWidth, 1024u);
  EXPECT_EQ(mode.dmPelsHeight, 768u);
  EXPECT_EQ(mode.dmBitsPerPel, 32u);
  EXPECT_EQ(mode.dmFields, DWORD(DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT));
  EXPECT_EQ(mode.dmDisplayFrequency, 0u);
}

}  // namespace
