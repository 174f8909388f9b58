#include "keyboard_cues.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "focus_frame.h"
#include "form.h"
#include "gdi_scope.h"
#include "label.h"
#include "picture_box.h"
#include "run_time_test.h"
#include "runtime.h"
#include "system_cues.h"

namespace {

// A hidden form with a frame (a picture box) holding a label with the focus
// frame around it, as the dialog's options have.
class CuedForm : public RunTimeTest {
 protected:
  void SetUp() override {
    RunTimeTest::SetUp();
    form_.Border = rt::BorderStyle::None;
    form_.ShowInTaskbar = false;
    form_.SetScaleMode(rt::ScaleMode::Pixels);
    form_.Move(0, 0, 200 * 15, 100 * 15);
    frame_.Move(10, 10, 150, 60);
    frame_.SetBackColor(RGB(255, 255, 255));
    frame_.SetScaleMode(rt::ScaleMode::Pixels);
    label_.Move(20, 20, 60, 15);
  }
  void TearDown() override {
    form_.Unload();
    RunTimeTest::TearDown();
  }

  // The frame's pixels on the focus frame's outline that are not white.
  int FramePixelsDrawn() const {
    RECT client = {};
    GetClientRect(frame_.hWnd(), &client);
    rt::GdiScope picture = rt::GdiScope::MemoryBitmap(nullptr, client.right, client.bottom);
    frame_.RenderContent(picture.Dc(), client);
    const RECT box = focus_.BoundsPixels();
    int drawn = 0;
    for (int x = box.left; x < box.right; ++x)
      drawn += (GetPixel(picture.Dc(), x, box.top) != RGB(255, 255, 255)) +
               (GetPixel(picture.Dc(), x, box.bottom - 1) != RGB(255, 255, 255));
    return drawn;
  }
  static LRESULT UiState(HWND window) { return SendMessageW(window, WM_QUERYUISTATE, 0, 0); }
  // A key pressed in the frame, as the message loop hands it on.
  void Press(UINT message, WPARAM key) {
    const MSG press = {frame_.hWnd(), message, key, 1};
    rt::Form::PreviewKey(press);
  }

  rt::Form form_{L"cued-form"};
  rt::PictureBox frame_{form_};
  rt::Label label_{frame_, L"None"};
  rt::FocusFrame focus_{frame_};
};

// As in the system's dialogs: hidden for a mouse user until a Tab, an arrow
// or Alt, and then for good; other keys show nothing. Where the system shows
// the cues always, the frame shows from the start. One test, as the setting
// holds for every test program of the session.
TEST_F(CuedForm, TheFocusFrameWaitsForTabAnArrowOrAltUnlessTheSystemShowsTheCuesAlways) {
  {
    SystemCues cues(true);
    form_.Load();
    focus_.Surround(&label_);
    EXPECT_EQ(UiState(frame_.hWnd()), 0);
    EXPECT_GT(FramePixelsDrawn(), 0);
    form_.Unload();
  }
  SystemCues cues(false);
  const struct {
    UINT message;
    WPARAM key;
    bool shows;
    LRESULT state_after;
  } presses[] = {
      {WM_KEYDOWN, VK_TAB, true, UISF_HIDEACCEL},
      {WM_KEYDOWN, VK_DOWN, true, UISF_HIDEACCEL},
      {WM_KEYDOWN, VK_LEFT, true, UISF_HIDEACCEL},
      {WM_SYSKEYDOWN, VK_MENU, true, 0},
      {WM_KEYDOWN, VK_SPACE, false, UISF_HIDEFOCUS | UISF_HIDEACCEL},
      {WM_KEYDOWN, VK_RETURN, false, UISF_HIDEFOCUS | UISF_HIDEACCEL},
      {WM_KEYDOWN, 'A', false, UISF_HIDEFOCUS | UISF_HIDEACCEL},
      {WM_KEYUP, VK_TAB, false, UISF_HIDEFOCUS | UISF_HIDEACCEL},
  };
  for (const auto& p : presses) {
    SCOPED_TRACE(testing::Message() << p.message << " " << p.key);
    form_.Load();
    focus_.Surround(&label_);
    EXPECT_EQ(UiState(form_.hWnd()), UISF_HIDEFOCUS | UISF_HIDEACCEL);
    EXPECT_EQ(UiState(frame_.hWnd()), UISF_HIDEFOCUS | UISF_HIDEACCEL);
    EXPECT_EQ(FramePixelsDrawn(), 0);
    Press(p.message, p.key);
    EXPECT_EQ(UiState(form_.hWnd()), p.state_after);
    EXPECT_EQ(UiState(frame_.hWnd()), p.state_after);
    EXPECT_EQ(FramePixelsDrawn() > 0, p.shows);
    // Once shown the frame stays, around whichever control has the focus.
    focus_.Surround(nullptr);
    focus_.Surround(&label_);
    EXPECT_EQ(FramePixelsDrawn() > 0, p.shows);
    form_.Unload();
  }
}

}  // namespace
