#include "runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_time_test.h"

namespace {

// A form that records its events.
class EventForm : public rt::Form {
 public:
  explicit EventForm(const wchar_t* caption = L"rt-test-form") : rt::Form(caption) {}
  std::vector<std::string> Events;
  bool CancelQuery = false;
  bool FailLoad = false;

 protected:
  void OnLoad() override {
    Events.push_back(hWnd() && !IsWindowVisible(hWnd()) ? "load(hidden)" : "load(?)");
    if (FailLoad) rt::ToInt16(1e9);
  }
  void OnResize() override { Events.push_back("resize"); }
  void OnQueryUnload(bool& cancel, rt::UnloadMode mode) override {
    Events.push_back("query-unload(" + std::to_string(static_cast<int>(mode)) + ")");
    cancel = CancelQuery;
  }
  void OnUnload(bool&) override { Events.push_back("unload"); }
};

class Forms : public RunTimeTest {
 protected:
};

TEST_F(Forms, LifeCycleFromHiddenLoadToUnload) {
  EventForm form;
  form.Load();
  ASSERT_TRUE(form.Loaded());
  HWND window = form.hWnd();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(IsWindowVisible(window));
  EXPECT_EQ(FindWindowA(nullptr, "rt-test-form"), window);  // hidden windows are found by title
  EXPECT_EQ(rt::LoadedFormCount(), 1);
  form.Load();  // loading again does nothing
  EXPECT_EQ(form.Events, (std::vector<std::string>{"load(hidden)"}));

  form.Show();
  EXPECT_TRUE(IsWindowVisible(window));
  form.Move(form.Left(), form.Top(), form.Width() + 150, form.Height());
  form.Move(form.Left(), form.Top(), form.Width(), form.Height());  // same size: no event

  form.CancelQuery = true;
  form.Unload();
  EXPECT_TRUE(form.Loaded());
  form.CancelQuery = false;
  SendMessageW(window, WM_CLOSE, 0, 0);
  EXPECT_FALSE(form.Loaded());
  EXPECT_FALSE(IsWindow(window));
  EXPECT_EQ(rt::LoadedFormCount(), 0);
  EXPECT_EQ(form.Events, (std::vector<std::string>{"load(hidden)", "resize", "resize", "query-unload(1)",
                                                    "query-unload(0)", "unload"}));
  form.Unload();  // not loaded: nothing happens
  EXPECT_EQ(form.Events.size(), 6u);
}

TEST_F(Forms, AnErrorInTheLoadEventReachesTheCallerAndTheFormStaysLoaded) {
  EventForm form;
  form.FailLoad = true;
  EXPECT_THROW(form.Load(), rt::Error);
  EXPECT_TRUE(form.Loaded());
  // The caller's ignore-errors mode goes on with its next step.
  int next = 0;
  EventForm other(L"rt-test-other");
  other.FailLoad = true;
  rt::SkipOnError([&] { other.Load(); });
  rt::SkipOnError([&] { ++next; });
  EXPECT_EQ(next, 1);
  form.Unload();
  other.Unload();
}

// A form whose timer unloads it after a few ticks.
class TickingForm : public EventForm {
 public:
  TickingForm() {
    Timer1.Tick = [this] {
      ++ticks;
      if (nested) {
        // A long handler that lets messages through must not get a second tick.
        ++depth;
        max_depth = std::max(max_depth, depth);
        rt::PumpMessagesFor(80);
        --depth;
      }
      if (ticks == 3) {
        Timer1.SetEnabled(false);
        Unload();
      }
    };
  }
  rt::Timer Timer1{*this, 20, true};
  rt::Timer Timer2{*this, 10, false};  // never enabled: never ticks
  int ticks = 0, depth = 0, max_depth = 0;
  bool nested = false;
};

TEST_F(Forms, TimerTicksUntilTheFormUnloadsItselfAndTheLoopEnds) {
  TickingForm form;
  int disabled_ticks = 0;
  form.Timer2.Tick = [&] { ++disabled_ticks; };
  form.Load();
  const DWORD start = GetTickCount();
  rt::RunMessageLoop();  // returns once no form is loaded
  EXPECT_FALSE(form.Loaded());
  EXPECT_EQ(form.ticks, 3);
  EXPECT_EQ(disabled_ticks, 0);
  EXPECT_LT(GetTickCount() - start, 2000u);
}

TEST_F(Forms, TicksNeverOverlap) {
  TickingForm form;
  form.nested = true;
  form.Load();
  rt::RunMessageLoop();
  EXPECT_EQ(form.ticks, 3);
  EXPECT_EQ(form.max_depth, 1);
}

TEST_F(Forms, ModalShowReturnsWhenTheFormIsUnloaded) {
  TickingForm dialog;
  EventForm owner(L"rt-test-owner");
  owner.Load();
  bool owner_disabled = false;
  dialog.Timer2.Tick = [&] { owner_disabled = !IsWindowEnabled(owner.hWnd()); };
  dialog.Timer2.SetEnabled(true);
  dialog.Show(true);
  EXPECT_FALSE(dialog.Loaded());
  EXPECT_EQ(dialog.ticks, 3);
  EXPECT_TRUE(owner_disabled);
  EXPECT_TRUE(IsWindowEnabled(owner.hWnd()));
  owner.Unload();
}

TEST_F(Forms, EndingTheProcessRunsNoEventAndDestroysEveryForm) {
  EventForm a(L"rt-test-a"), b(L"rt-test-b");
  a.Load();
  b.Load();
  HWND wa = a.hWnd(), wb = b.hWnd();
  rt::EndProcess();
  EXPECT_EQ(ends_, 1);
  EXPECT_FALSE(IsWindow(wa));
  EXPECT_FALSE(IsWindow(wb));
  EXPECT_EQ(rt::LoadedFormCount(), 0);
  EXPECT_EQ(a.Events, (std::vector<std::string>{"load(hidden)"}));
  EXPECT_EQ(b.Events, (std::vector<std::string>{"load(hidden)"}));
}

TEST_F(Forms, BorderlessFormsHaveNoCaptionAndStayOffTheTaskbar) {
  EventForm form;
  form.Border = rt::BorderStyle::None;
  form.ShowInTaskbar = false;
  form.Load();
  const LONG style = GetWindowLongW(form.hWnd(), GWL_STYLE);
  EXPECT_EQ(style & (WS_CAPTION | WS_POPUP | WS_CHILD | WS_THICKFRAME | WS_SYSMENU), 0);
  EXPECT_TRUE(GetWindowLongW(form.hWnd(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW);
  form.Unload();

  EventForm dialog;
  dialog.Border = rt::BorderStyle::FixedSingle;
  dialog.MinButton = dialog.MaxButton = false;
  dialog.SetClientSizeTwips(7440, 3645);
  dialog.Load();
  RECT client = {};
  GetClientRect(dialog.hWnd(), &client);
  EXPECT_EQ(client.right, 496);
  EXPECT_EQ(client.bottom, 243);
  EXPECT_EQ(dialog.ScaleWidth(), 7440);
  dialog.SetScaleMode(rt::ScaleMode::Pixels);
  EXPECT_EQ(dialog.ScaleHeight(), 243);
  const LONG dialog_style = GetWindowLongW(dialog.hWnd(), GWL_STYLE);
  EXPECT_EQ(dialog_style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME),
            WS_CAPTION | WS_SYSMENU);
  dialog.Unload();
}

TEST(Environment, ArgumentsFollowTheProgramPath) {
  const struct {
    const wchar_t* command_line;
    const wchar_t* arguments;
  } cases[] = {
      {L"C:\\x\\3D_Zentrope.scr /s", L"/s"},
      {L"\"C:\\Program Files\\3D_Zentrope.scr\" /p 1234", L"/p 1234"},
      {L"\"C:\\a b\\x.scr\"", L""},
      {L"x.scr", L""},
      {L"x.scr    /c:1234", L"/c:1234"},
      {L"x.scr \t-S ", L"-S "},
      {L"\"C:\\x\\3D_Zentrope.scr\"/c", L"/c"},
      {L"\"C:\\x\\3D_Zentrope.scr\"/p 1234", L"/p 1234"},
      {L"\"C:\\x\\3D_Zentrope.scr\"/s", L"/s"},
      {L"\"C:\\a b\\x.scr\" \"/c\"", L"\"/c\""},
      {L"\"C:\\unclosed /s", L""},
  };
  for (const auto& c : cases) EXPECT_EQ(rt::ArgumentsOf(c.command_line), c.arguments) << c.command_line;
  EXPECT_EQ(rt::TwipsPerPixelX(), 15);
  EXPECT_EQ(rt::TwipsPerPixelY(), 15);
  const std::wstring folder = rt::ProgramFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_NE(folder.back(), L'\\');
  EXPECT_NO_THROW(rt::OpenForReadingOrFail(folder + L"\\runtime_unit_tests.exe"));
  EXPECT_THROW(rt::OpenForReadingOrFail(folder), rt::Error);  // a folder is not a file
  EXPECT_THROW(rt::OpenForReadingOrFail(folder + L"\\missing.file"), rt::Error);
  EXPECT_THROW(rt::OpenForReadingOrFail(L""), rt::Error);
  EXPECT_THROW(rt::StartProgram(folder + L"\\missing.exe"), rt::Error);
}

TEST(Environment, StartedProgramsCanBeWatchedUntilTheyEnd) {
  // hostname.exe is in every prefix and ends by itself.
  wchar_t system[MAX_PATH] = {};
  GetSystemDirectoryW(system, MAX_PATH);
  rt::ProcessHandle process = rt::StartProgram(std::wstring(system) + L"\\hostname.exe");
  ASSERT_TRUE(process);
  EXPECT_EQ(WaitForSingleObject(process.Get(), 10000), WAIT_OBJECT_0);
  EXPECT_TRUE(process.HasEnded());
  // Arguments follow the quoted program on its command line.
  rt::ProcessHandle with_arguments = rt::StartProgram(std::wstring(system) + L"\\cmd.exe", L"/c exit 7");
  ASSERT_TRUE(with_arguments);
  ASSERT_EQ(WaitForSingleObject(with_arguments.Get(), 10000), WAIT_OBJECT_0);
  DWORD code = 0;
  GetExitCodeProcess(with_arguments.Get(), &code);
  EXPECT_EQ(code, 7u);
}

}  // namespace
