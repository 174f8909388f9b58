#include "renderer_arguments.h"
#include "renderer_watch.h"
#include "start_mode.h"

#include <gtest/gtest.h>

namespace {

using host::StartMode;

TEST(StartMode, TheSecondCharacterUpperCasedChoosesTheMode) {
  const struct {
    const wchar_t* command_line;
    StartMode mode;
  } cases[] = {
      {L"/s", StartMode::Saver},       {L"/S", StartMode::Saver},         {L"-s", StartMode::Saver},
      {L"xs", StartMode::Saver},       {L"/s extra", StartMode::Saver},   {L"", StartMode::Settings},
      {L"s", StartMode::Quit},         {L"/", StartMode::Quit},           {L"/x", StartMode::Quit},
      {L"/a", StartMode::Quit},        {L" /s", StartMode::Quit},         {L"/c", StartMode::Settings},
      {L"/C", StartMode::Settings},    {L"/c:1234", StartMode::Settings}, {L"-c", StartMode::Settings},
      {L"/p 1234", StartMode::Preview}, {L"/P 1234", StartMode::Preview}, {L"-p", StartMode::Preview},
      {L"ap", StartMode::Preview},     {L"p", StartMode::Quit},
      // No arguments, as Explorer's "Configure" starts it: the settings.
      {L" ", StartMode::Settings},     {L"  \t ", StartMode::Settings},  {L"\t", StartMode::Settings},
      {L" s", StartMode::Saver},       {L" c", StartMode::Settings},      {L" p 1234", StartMode::Preview},
  };
  for (const auto& c : cases) EXPECT_EQ(host::StartModeOf(c.command_line), c.mode) << c.command_line;
  EXPECT_EQ(host::ModeLetter(L"/s"), L'S');
  EXPECT_EQ(host::ModeLetter(L"s"), L'\0');
}

TEST(RendererWatch, EndsOnceTheWindowHasGoneOrNeverComes) {
  {
    // A slow start: no window for a while, then the window, then its end.
    host::RendererWatch watch;
    EXPECT_FALSE(watch.RunEnds(false, true, 500));
    EXPECT_FALSE(watch.RunEnds(false, true, 1500));
    EXPECT_FALSE(watch.RunEnds(true, true, 2000));
    EXPECT_FALSE(watch.RunEnds(true, false, 2500));  // the window counts, not the process
    EXPECT_TRUE(watch.RunEnds(false, true, 3000));
  }
  {
    host::RendererWatch watch;  // could not be started, or could not switch the display
    EXPECT_TRUE(watch.RunEnds(false, false, 500));
  }
  {
    host::RendererWatch watch(30000);  // neither a window nor an end: given up after 30 s
    EXPECT_FALSE(watch.RunEnds(false, true, 29999));
    EXPECT_TRUE(watch.RunEnds(false, true, 30000));
  }
}

TEST(RendererArguments, OneSwitchForEachDisplaySettingThatIsOn) {
  const struct {
    bool keep_resolution, any_input_ends, steady_speed, every_monitor;
    const wchar_t* arguments;
  } cases[] = {
      {false, false, false, false, L""},  // as the design starts it
      {true, false, false, false, L"/KeepResolution"},
      {false, true, false, false, L"/AnyInputEnds"},
      {false, false, true, false, L"/SteadySpeed"},
      {false, false, false, true, L"/EveryMonitor"},
      {true, true, false, false, L"/KeepResolution /AnyInputEnds"},
      {false, true, false, true, L"/AnyInputEnds /EveryMonitor"},
      {true, true, true, true, L"/KeepResolution /AnyInputEnds /SteadySpeed /EveryMonitor"},
  };
  for (const auto& c : cases) {
    host::Settings settings;
    settings.BgmKind = 2;  // the music settings are never handed on
    settings.BgmFile = L"C:\\music\\a b.mp3";
    settings.KeepResolution = c.keep_resolution;
    settings.AnyInputEnds = c.any_input_ends;
    settings.SteadySpeed = c.steady_speed;
    settings.EveryMonitor = c.every_monitor;
    EXPECT_EQ(host::RendererArguments(settings), c.arguments);
  }
}

}  // namespace
