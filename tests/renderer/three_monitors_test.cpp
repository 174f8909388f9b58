// The covers where there are other monitors to cover (the session's Wine
// sees three, through the stand-in Xinerama: see tests/renderer/CMakeLists):
// when covers may be made, and the order in which a run takes its windows
// down.
#include "monitor_covers.h"
#include "renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const std::vector<ScreenRect> kOtherMonitors = {{1024, 0, 1824, 600}, {1824, 0, 2848, 768}};

std::vector<ScreenRect> ByLeft(std::vector<ScreenRect> places) {
  std::sort(places.begin(), places.end(), [](const ScreenRect& a, const ScreenRect& b) { return a.Left < b.Left; });
  return places;
}

TEST(ThreeMonitors, CoversComeOnlyBetweenCreateAndDestroy) {
  ASSERT_EQ(GetSystemMetrics(SM_CMONITORS), 3);
  MonitorCovers covers;
  covers.ModuleInstance = GetModuleHandleA(nullptr);
  // Before the run: a display change (the display switch) makes none.
  UpdateMonitorCovers(covers);
  EXPECT_TRUE(covers.Windows.empty());

  CreateMonitorCovers(covers, GetModuleHandleA(nullptr), nullptr);
  ASSERT_EQ(covers.Windows.size(), 2u);
  EXPECT_TRUE(ByLeft(covers.Places) == kOtherMonitors);
  const std::vector<HWND> made = covers.Windows;
  UpdateMonitorCovers(covers);
  EXPECT_EQ(covers.Windows, made) << "covers that still fit were made again";

  DestroyMonitorCovers(covers);
  for (HWND cover : made) EXPECT_FALSE(IsWindow(cover));
  // After the run: the display switch back changes the display again.
  UpdateMonitorCovers(covers);
  EXPECT_TRUE(covers.Windows.empty());
  EXPECT_EQ(FindWindowA(kCoverClassName, nullptr), nullptr);
  DestroyMonitorCovers(covers);
}

// The class of every window of this thread, in the order they are destroyed.
std::vector<std::string>* g_destroyed = nullptr;

LRESULT CALLBACK RecordDestroyed(int code, WPARAM wparam, LPARAM lparam) {
  const HWND window = reinterpret_cast<HWND>(wparam);
  char name[64] = {};
  if (code == HCBT_CREATEWND || code == HCBT_DESTROYWND) GetClassNameA(window, name, sizeof name);
  // A close request to the cloud's window as it is made waits in the queue
  // until the frame loop runs, by when the covers are there.
  if (code == HCBT_CREATEWND && std::string(name) == kRendererClassName) PostMessageA(window, WM_CLOSE, 0, 0);
  if (code == HCBT_DESTROYWND) g_destroyed->push_back(name);
  return CallNextHookEx(nullptr, code, wparam, lparam);
}

// Black covers, and covers that show the cloud with a context each.
TEST(ThreeMonitors, ARunDestroysEveryCoverBeforeTheCloudsWindow) {
  ASSERT_EQ(GetSystemMetrics(SM_CMONITORS), 3);
  for (bool every_monitor : {false, true}) {
    SCOPED_TRACE(every_monitor ? "the cloud on every monitor" : "black covers");
    g_renderer = Renderer();
    g_renderer.options.EveryMonitor = every_monitor;
    std::vector<std::string> destroyed;
    g_destroyed = &destroyed;
    const HHOOK hook = SetWindowsHookExA(WH_CBT, RecordDestroyed, nullptr, GetCurrentThreadId());
    ASSERT_TRUE(hook);
    const int exit_code = RunRenderer(g_renderer);
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(exit_code, 0);

    std::vector<std::string> ours;
    for (const std::string& name : destroyed)
      if (name == kCoverClassName || name == kRendererClassName) ours.push_back(name);
    EXPECT_EQ(ours, (std::vector<std::string>{kCoverClassName, kCoverClassName, kRendererClassName}));
  }
}

}  // namespace
