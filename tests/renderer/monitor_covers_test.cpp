// The cover windows on the one monitor of the test session: which windows
// exist, where, and how they behave. Covers of real other monitors are
// tested in three_monitors_test.cpp, and what a user sees on two monitors
// end to end (tests/e2e/test_monitors.py).
#include "monitor_covers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

RECT WindowRect(HWND window) {
  RECT r = {};
  GetWindowRect(window, &r);
  return r;
}

class CoverWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "CoverTestForeground";
    RegisterClassA(&wc);
    // Stands for the cloud's window, which has the foreground during a run.
    foreground_ = CreateWindowExA(0, wc.lpszClassName, "foreground", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100,
                                  nullptr, nullptr, wc.hInstance, nullptr);
    ASSERT_TRUE(foreground_);
    SetForegroundWindow(foreground_);
    SetFocus(foreground_);
    covers_.ModuleInstance = GetModuleHandleA(nullptr);
    covers_.Active = true;
  }
  void TearDown() override {
    DestroyMonitorCovers(covers_);
    DestroyWindow(foreground_);
    UnregisterClassA("CoverTestForeground", GetModuleHandleA(nullptr));
  }
  static bool CoverClassExists() {
    WNDCLASSA wc;
    return GetClassInfoA(GetModuleHandleA(nullptr), kCoverClassName, &wc) != 0;
  }

  MonitorCovers covers_;
  HWND foreground_ = nullptr;
};

TEST_F(CoverWindows, OneMonitorGetsNoCoverAndNoClass) {
  ASSERT_EQ(GetSystemMetrics(SM_CMONITORS), 1);
  ASSERT_EQ(ListMonitors().size(), 1u);
  EXPECT_TRUE(ListMonitors()[0].Primary);
  CreateMonitorCovers(covers_, GetModuleHandleA(nullptr), nullptr);
  UpdateMonitorCovers(covers_);
  EXPECT_TRUE(covers_.Windows.empty());
  EXPECT_FALSE(CoverClassExists());
  EXPECT_EQ(FindWindowA(kCoverClassName, nullptr), nullptr);
  DestroyMonitorCovers(covers_);
  DestroyMonitorCovers(covers_);  // safe twice
  EXPECT_FALSE(covers_.Active);
}

TEST_F(CoverWindows, ACoverIsABlackTopmostToolWindowThatNeverTakesTheForeground) {
  const ScreenRect place = {-50, 200, 350, 500};
  PlaceMonitorCovers(covers_, {place});
  ASSERT_EQ(covers_.Windows.size(), 1u);
  HWND cover = covers_.Windows[0];
  char name[64] = {};
  GetClassNameA(cover, name, sizeof name);
  EXPECT_STREQ(name, "Zentrope_Cover");
  GetWindowTextA(cover, name, sizeof name);
  EXPECT_STREQ(name, "Zentrope_Cover");
  EXPECT_TRUE(IsWindowVisible(cover));
  const RECT r = WindowRect(cover);
  EXPECT_EQ(r.left, -50);
  EXPECT_EQ(r.top, 200);
  EXPECT_EQ(r.right, 350);
  EXPECT_EQ(r.bottom, 500);
  const LONG style = GetWindowLongA(cover, GWL_STYLE), ex_style = GetWindowLongA(cover, GWL_EXSTYLE);
  EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_THICKFRAME), WS_POPUP);
  const LONG wanted_ex = WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST;
  EXPECT_EQ(ex_style & wanted_ex, wanted_ex);
  EXPECT_EQ(ex_style & WS_EX_APPWINDOW, 0);
  EXPECT_EQ(GetForegroundWindow(), foreground_);
  EXPECT_EQ(GetFocus(), foreground_);
  // A click on it activates nothing; a close request ends the run.
  EXPECT_EQ(SendMessageA(cover, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(cover), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
            MA_NOACTIVATE);
  EXPECT_EQ(SendMessageA(cover, WM_CLOSE, 0, 0), 0);
  EXPECT_TRUE(IsWindow(cover));
  MSG msg;
  ASSERT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
  EXPECT_EQ(msg.wParam, 0u);
  // Black, and no cursor of its own.
  WNDCLASSA wc;
  ASSERT_TRUE(GetClassInfoA(GetModuleHandleA(nullptr), kCoverClassName, &wc));
  EXPECT_EQ(wc.hbrBackground, GetStockObject(BLACK_BRUSH));
  EXPECT_EQ(wc.hCursor, nullptr);
}

std::vector<UINT>* g_received;

LRESULT CALLBACK RecordInput(HWND w, UINT m, WPARAM wp, LPARAM lp) {
  if (m >= WM_KEYFIRST && m <= WM_MOUSELAST) g_received->push_back(m);
  return DefWindowProcA(w, m, wp, lp);
}

// Where any input ends the run, a cover hands its mouse input to the
// cloud's window; otherwise it keeps it.
TEST_F(CoverWindows, ACoverHandsItsMouseInputOnOnlyWhenItHasAWindowToHandItTo) {
  std::vector<UINT> messages;
  g_received = &messages;
  WNDCLASSA wc = {};
  wc.lpfnWndProc = RecordInput;
  wc.hInstance = GetModuleHandleA(nullptr);
  wc.lpszClassName = "CoverTestInput";
  RegisterClassA(&wc);
  HWND cloud = CreateWindowExA(0, wc.lpszClassName, "cloud", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                               wc.hInstance, nullptr);
  ASSERT_TRUE(cloud);
  const UINT inputs[] = {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MOUSEWHEEL, WM_LBUTTONUP};
  const std::vector<UINT> handed_on = {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_MOUSEWHEEL};
  for (HWND input_window : {HWND(nullptr), cloud}) {
    messages.clear();
    covers_.InputWindow = input_window;
    PlaceMonitorCovers(covers_, {ScreenRect{0, 200, 100, 300}});
    ASSERT_EQ(covers_.Windows.size(), 1u);
    for (UINT m : inputs) SendMessageA(covers_.Windows[0], m, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(messages, input_window ? handed_on : std::vector<UINT>()) << input_window;
    PlaceMonitorCovers(covers_, {});
  }
  DestroyWindow(cloud);
  UnregisterClassA("CoverTestInput", GetModuleHandleA(nullptr));
}

TEST_F(CoverWindows, PlacingAgainKeepsCoversThatStayAndDestroyingLeavesNothing) {
  const ScreenRect a = {0, 0, 100, 100}, b = {100, 0, 200, 100}, c = {200, 0, 300, 100};
  PlaceMonitorCovers(covers_, {a, b});
  ASSERT_EQ(covers_.Windows.size(), 2u);
  const HWND kept = covers_.Windows[0], gone = covers_.Windows[1];
  PlaceMonitorCovers(covers_, {c, a});
  ASSERT_EQ(covers_.Windows.size(), 2u);
  EXPECT_EQ(covers_.Windows[0], kept);
  EXPECT_FALSE(IsWindow(gone));
  EXPECT_TRUE(covers_.Places[1] == c);
  EXPECT_EQ(WindowRect(covers_.Windows[1]).left, 200);
  const std::vector<HWND> windows = covers_.Windows;
  DestroyMonitorCovers(covers_);
  for (HWND w : windows) EXPECT_FALSE(IsWindow(w));
  EXPECT_TRUE(covers_.Windows.empty() && covers_.Places.empty());
  EXPECT_FALSE(CoverClassExists());
}

}  // namespace
