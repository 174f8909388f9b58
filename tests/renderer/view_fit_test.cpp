// The renderer's command line, and where the cloud is drawn in its window.
#include "renderer_options.h"
#include "view_fit.h"

#include <gtest/gtest.h>

namespace {

TEST(RendererOptions, TheFourSwitchesInAnyCaseAfterTheProgramsPathAndNothingElse) {
  const struct {
    const wchar_t* command_line;
    bool keep_resolution, any_input_ends, steady_speed, every_monitor;
  } cases[] = {
      {nullptr, false, false, false, false},
      {L"", false, false, false, false},
      {L"3D_Zentrope.dll", false, false, false, false},
      {L"\"C:\\Saver\\3D_Zentrope.dll\"", false, false, false, false},
      {L"\"C:\\Saver\\3D_Zentrope.dll\"   ", false, false, false, false},
      {L"\"C:\\Saver\\3D_Zentrope.dll\" /KeepResolution", true, false, false, false},
      {L"\"C:\\Saver\\3D_Zentrope.dll\" /AnyInputEnds", false, true, false, false},
      {L"\"C:\\Saver\\3D_Zentrope.dll\" /SteadySpeed", false, false, true, false},
      {L"\"C:\\Saver\\3D_Zentrope.dll\" /EveryMonitor", false, false, false, true},
      {L"\"C:\\Saver\\3D_Zentrope.dll\" /KeepResolution /AnyInputEnds /SteadySpeed /EveryMonitor", true, true,
       true, true},
      {L"\"C:\\Saver\\3D_Zentrope.dll\"\t/anyinputends  /KEEPRESOLUTION\t/steadyspeed /everyMONITOR", true, true,
       true, true},
      {L"\"C:\\Saver\\3D_Zentrope.dll\"/keepResolution", true, false, false, false},
      {L"3D_Zentrope.dll /AnyInputEnds", false, true, false, false},
      // The program's path is never read as a switch, quoted or not.
      {L"/KeepResolution", false, false, false, false},
      {L"\"/AnyInputEnds\" /KeepResolution", true, false, false, false},
      // A folder named with full-width quotes and slashes: on a Western code
      // page the narrow command line reads \" /AnyInputEnds \" here.
      {L"\"C:\\a\xff02 \xff0f""AnyInputEnds \xff02\\3D_Zentrope.dll\"", false, false, false, false},
      {L"\"C:\\a\xff02 \xff0f""AnyInputEnds \xff0fSteadySpeed \xff02\\3D_Zentrope.dll\" /KeepResolution", true,
       false, false, false},
      {L"\"C:\\Saver\\3D_Zentrope.dll\" \xff0f""AnyInputEnds \xff0f""EveryMonitor", false, false, false, false},
      // Unknown words, parts and neighbours of the switches change nothing.
      {L"x.dll /s", false, false, false, false},
      {L"x.dll /KeepResolution1", false, false, false, false},
      {L"x.dll /KeepRes /Steady /EveryMonitors", false, false, false, false},
      {L"x.dll KeepResolution -AnyInputEnds SteadySpeed", false, false, false, false},
      {L"x.dll /KeepResolution=1", false, false, false, false},
      {L"x.dll \"/KeepResolution\"", false, false, false, false},
      {L"x.dll /x /AnyInputEnds /y", false, true, false, false},
      {L"x.dll /KeepResolution/AnyInputEnds", false, false, false, false},
      // Only ASCII letters fold: a Turkish dotless or a full-width letter is another word.
      {L"x.dll /\x0131\x0131", false, false, false, false},
      {L"x.dll /KeepResolut\x0131on /\xff33teadySpeed", false, false, false, false},
  };
  for (const auto& c : cases) {
    const RendererOptions options = ParseRendererOptions(c.command_line);
    SCOPED_TRACE(testing::Message() << (c.command_line ? testing::PrintToString(std::wstring(c.command_line)) : "(null)"));
    EXPECT_EQ(options.KeepResolution, c.keep_resolution);
    EXPECT_EQ(options.AnyInputEnds, c.any_input_ends);
    EXPECT_EQ(options.SteadySpeed, c.steady_speed);
    EXPECT_EQ(options.EveryMonitor, c.every_monitor);
  }
}

TEST(CloudView, FittedIntoTheLargestCentred4To3RectangleWithPointsGrownByItsHeight) {
  const struct {
    int width, height;
    int left, bottom, view_width, view_height, point_size;
  } cases[] = {
      {1024, 768, 0, 0, 1024, 768, 3},     // the design's own screen
      {1920, 1080, 240, 0, 1440, 1080, 4},  // 3 * 1080 / 768 = 4.22
      {1600, 900, 200, 0, 1200, 900, 4},    // 3.52 rounds up
      {1280, 1024, 0, 32, 1280, 960, 4},    // taller than 4:3: black above and below
      {1366, 768, 171, 0, 1024, 768, 3},
      {2560, 1440, 320, 0, 1920, 1440, 6},  // 5.63
      {3840, 2160, 480, 0, 2880, 2160, 8},  // 8.44
      {3440, 1440, 760, 0, 1920, 1440, 6},
      {1280, 800, 106, 0, 1067, 800, 3},    // 1066.67 wide rounds to 1067; 3.13 points
      {1195, 896, 0, 0, 1195, 896, 4},      // 3.5 points round up; 1194.67 wide
      {1080, 1920, 0, 555, 1080, 810, 3},   // a monitor turned upright
      {800, 600, 0, 0, 800, 600, 3},        // smaller than the design's: never below 3
      {640, 480, 0, 0, 640, 480, 3},
      {0, 0, 0, 0, 0, 0, 3},                // minimized
  };
  for (const auto& c : cases) {
    const CloudView view = FitCloudView(true, c.width, c.height);
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    EXPECT_TRUE(view.Fitted);
    EXPECT_EQ(view.Left, c.left);
    EXPECT_EQ(view.Bottom, c.bottom);
    EXPECT_EQ(view.Width, c.view_width);
    EXPECT_EQ(view.Height, c.view_height);
    EXPECT_EQ(view.PointSize, c.point_size);
    // The design's projection, whatever the rounding of the rectangle.
    EXPECT_EQ(view.Aspect, 1024.0 / 768.0);
  }
}

TEST(CloudView, TheWholeWindowAsTheDesignHasIt) {
  const struct {
    int width, height;
    int view_height;
    double aspect;
  } cases[] = {
      {1024, 768, 768, 1024.0 / 768.0},
      {1920, 1080, 1080, 1920.0 / 1080.0},
      {640, 0, 1, 640.0},
      {0, 0, 1, 0.0},
  };
  for (const auto& c : cases) {
    const CloudView view = FitCloudView(false, c.width, c.height);
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    EXPECT_FALSE(view.Fitted);
    EXPECT_EQ(view.Left, 0);
    EXPECT_EQ(view.Bottom, 0);
    EXPECT_EQ(view.Width, c.width);
    EXPECT_EQ(view.Height, c.view_height);
    EXPECT_EQ(view.Aspect, c.aspect);
    EXPECT_EQ(view.PointSize, 3);
  }
}

}  // namespace
