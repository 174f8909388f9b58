// The hidden saver form: when the run ends, and what its end gives back.
#include "saver_form.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saver_run_test.h"
#include "start_mode.h"

namespace {

using SaverRun = SaverRunTest;

TEST_F(SaverRun, TheHiddenFormWaitsForASlowRendererAndEndsSoonAfterItsWindow) {
  host::Zentrope_S form(settings_, device_, cursor_, Options(L""));
  Load(form);
  ASSERT_TRUE(form.Loaded());
  EXPECT_FALSE(IsWindowVisible(form.hWnd()));
  EXPECT_EQ(FindWindowA(nullptr, "Zentrope_Main"), form.hWnd());
  EXPECT_TRUE(form.Timer3.Enabled());
  EXPECT_FALSE(form.Timer1.Enabled());
  EXPECT_FALSE(form.Timer2.Enabled());

  // Longer than two watch ticks without a window: still running.
  EXPECT_GE(RunUntilEnded(form, 1300), 1300u);
  renderer_.OpenWindow();
  EXPECT_GE(RunUntilEnded(form, 1200), 1200u);
  renderer_.CloseWindow();
  const DWORD took = RunUntilEnded(form, 3000);
  EXPECT_FALSE(form.Loaded());
  EXPECT_LE(took, 600u);
  EXPECT_EQ(ends_, 1);
  EXPECT_TRUE(DeviceUntouched());
  // Both display settings off: no arguments, as the renderer was always started.
  EXPECT_EQ(renderer_arguments_, std::vector<std::wstring>{L""});
}

TEST_F(SaverRun, TheRendererIsToldTheDisplaySettingsThatAreOn) {
  settings_.KeepResolution = true;
  host::Zentrope_S form(settings_, device_, cursor_, Options(L"/s"));
  renderer_.End();
  Load(form);
  EXPECT_EQ(renderer_arguments_, std::vector<std::wstring>{L"/KeepResolution"});
  RunUntilEnded(form, 3000);
  EXPECT_EQ(ends_, 1);
}

TEST_F(SaverRun, ARendererThatEndsWithoutAWindowOrCannotStartEndsTheRun) {
  {
    host::Zentrope_S form(settings_, device_, cursor_, Options(L""));
    Load(form);
    EXPECT_GE(RunUntilEnded(form, 700), 700u);
    renderer_.End();  // could not switch the display
    EXPECT_LE(RunUntilEnded(form, 3000), 600u);
    EXPECT_EQ(ends_, 1);
  }
  rt::ResetProcessEnding();
  {
    // A missing renderer: no music starts, the first tick ends the run.
    settings_.BgmKind = 1;
    host::Zentrope_S form(settings_, device_, cursor_, Options(L"", false));
    Load(form);
    EXPECT_TRUE(form.Loaded());
    EXPECT_LE(RunUntilEnded(form, 3000), 700u);
    EXPECT_EQ(ends_, 2);
    EXPECT_TRUE(DeviceUntouched());
  }
}

TEST_F(SaverRun, ARendererThatNeverShowsAWindowIsGivenUp) {
  host::SaverOptions options = Options(L"");
  options.RendererStartLimitMs = 1200;
  host::Zentrope_S form(settings_, device_, cursor_, options);
  Load(form);
  const DWORD took = RunUntilEnded(form, 5000);
  EXPECT_GE(took, 1200u);
  EXPECT_LE(took, 2000u);
  EXPECT_EQ(ends_, 1);
}

TEST_F(SaverRun, TheCursorCounterIsGivenBackOnlyInModeS) {
  for (const wchar_t* command_line : {L"/s", L"-S", L""}) {
    SCOPED_TRACE(testing::PrintToString(std::wstring(command_line)));
    rt::ResetProcessEnding();
    const int before = ShowCursor(TRUE) - 1;
    ShowCursor(FALSE);
    const bool hides = host::ModeLetter(command_line) == L'S';
    if (hides) cursor_ = ShowCursor(FALSE);  // as Main does
    const int saved = cursor_;
    host::Zentrope_S form(settings_, device_, cursor_, Options(command_line, false));
    Load(form);
    RunUntilEnded(form, 2000);
    ASSERT_FALSE(form.Loaded());
    const int after = ShowCursor(TRUE) - 1;
    ShowCursor(FALSE);
    EXPECT_EQ(after, before);
    EXPECT_EQ(cursor_, hides ? before : saved);
  }
}

}  // namespace
