// The preview form inside a preview area made here: where it goes, what it
// draws, what ends it, and the handles that show nothing.
#include "preview_form.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "application.h"
#include "asset_ids.h"
#include "dib.h"
#include "run_time_test.h"

namespace {

// A borderless stand-in for the display settings' preview area. Hidden: the
// form's style still says whether it would show.
class PreviewArea {
 public:
  PreviewArea(int width, int height)
      : window_(CreateWindowExA(0, "STATIC", "", WS_POPUP, 40, 30, width, height, nullptr, nullptr, nullptr,
                                nullptr)) {}
  ~PreviewArea() { Destroy(); }
  HWND hWnd() const { return window_; }
  std::wstring CommandLine() const {
    return L"/p " + std::to_wstring(reinterpret_cast<uintptr_t>(window_));
  }
  void Destroy() {
    if (window_) DestroyWindow(window_);
    window_ = nullptr;
  }

 private:
  HWND window_;
};

class PreviewForm : public RunTimeTest {
 protected:
  void TearDown() override {
    RunTimeTest::TearDown();
    EXPECT_EQ(FindWindowW(nullptr, host::kPreviewFormTitle), nullptr) << "a preview form left at the top level";
  }
};

TEST(PreviewParent, TheNumberFromTheFourthCharacterAsA32BitHandle) {
  const struct {
    const wchar_t* command_line;
    uintptr_t handle;
  } cases[] = {
      {L"/p 1234", 1234},         {L"/P:1234", 1234},   {L"-p 56789", 56789},       {L"/p  1 2", 12},
      {L"/p\t77", 77},            {L"/p 12abc", 12},    {L"/p 12.5", 12},           {L"/p 13.5", 14},
      {L"/p abc", 0},             {L"/p", 0},           {L"/p ", 0},                {L"", 0},
      {L"/p 4294967295", 0xFFFFFFFFu}, {L"/p -2", 0xFFFFFFFEu}, {L"/p 4294967296", 0}, {L"/p 1e12", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(reinterpret_cast<uintptr_t>(host::PreviewParentOf(c.command_line)), c.handle) << c.command_line;
  }
}

// The still as the program carries it, copied into a 152 x 112 bitmap.
void DrawStill(const Dib& pixels) {
  HBITMAP still = static_cast<HBITMAP>(
      LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_PREVIEW), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  HDC source = CreateCompatibleDC(pixels.dc());
  HGDIOBJ old = SelectObject(source, still);
  BitBlt(pixels.dc(), 0, 0, 152, 112, source, 0, 0, SRCCOPY);
  SelectObject(source, old);
  DeleteDC(source);
  DeleteObject(still);
}

TEST_F(PreviewForm, CoversItsAreaWithTheStillTopLeftAndBlackAround) {
  const Dib still(152, 112);
  DrawStill(still);
  int lit = 0;
  for (int y = 0; y < 112; ++y)
    for (int x = 0; x < 152; ++x) lit += still.At(x, y) != RGB(0, 0, 0);
  ASSERT_GT(lit, 1000) << "the still is missing from the test program";

  const SIZE sizes[] = {{152, 112}, {200, 150}, {100, 80}, {152, 40}};
  for (const SIZE size : sizes) {
    SCOPED_TRACE(testing::Message() << size.cx << " x " << size.cy);
    PreviewArea area(size.cx, size.cy);
    host::Zentrope_R form;
    ASSERT_TRUE(host::SetUpPreview(form, area.CommandLine()));
    const HWND window = form.hWnd();
    EXPECT_EQ(GetParent(window), area.hWnd());
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    EXPECT_EQ(style & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE);
    EXPECT_EQ(style & (WS_POPUP | WS_CAPTION | WS_THICKFRAME | WS_SYSMENU), 0);
    EXPECT_TRUE(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOOLWINDOW) << "shown in the taskbar";
    RECT form_rect = {}, area_rect = {};
    GetWindowRect(window, &form_rect);
    GetWindowRect(area.hWnd(), &area_rect);
    EXPECT_TRUE(EqualRect(&form_rect, &area_rect));
    const RECT image = form.Img_Prev.BoundsPixels();
    EXPECT_EQ(image.left, 0);
    EXPECT_EQ(image.top, 0);
    EXPECT_EQ(image.right, size.cx);
    EXPECT_EQ(image.bottom, size.cy);

    Dib drawn(size.cx, size.cy);
    drawn.Fill(RGB(1, 2, 3));
    form.RenderContent(drawn.dc(), RECT{0, 0, size.cx, size.cy});
    int wrong = 0;
    for (int y = 0; y < size.cy; ++y) {
      for (int x = 0; x < size.cx; ++x) {
        const COLORREF expected = x < 152 && y < 112 ? still.At(x, y) : RGB(0, 0, 0);
        wrong += drawn.At(x, y) != expected;
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(PreviewForm, EndsWithItsAreaOrOnAClose) {
  PreviewArea area(152, 112);
  host::Zentrope_R form;
  ASSERT_TRUE(host::SetUpPreview(form, area.CommandLine()));
  EXPECT_EQ(rt::LoadedFormCount(), 1);
  area.Destroy();
  EXPECT_FALSE(form.Loaded());
  EXPECT_EQ(rt::LoadedFormCount(), 0);

  PreviewArea second(152, 112);
  host::Zentrope_R closed;
  ASSERT_TRUE(host::SetUpPreview(closed, second.CommandLine()));
  SendMessageA(closed.hWnd(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(closed.Loaded());
  EXPECT_TRUE(IsWindow(second.hWnd()));
  EXPECT_EQ(rt::LoadedFormCount(), 0);
}

TEST_F(PreviewForm, AHandleThatNamesNoWindowOrTheDesktopShowsNothing) {
  PreviewArea gone(152, 112);
  const std::wstring gone_line = gone.CommandLine();
  gone.Destroy();
  const std::wstring desktop_line = L"/p " + std::to_wstring(reinterpret_cast<uintptr_t>(GetDesktopWindow()));
  const std::wstring lines[] = {L"/p", L"/p ", L"/p abc", L"/p 0", L"/p -1", L"/p -3", gone_line, desktop_line};
  for (const std::wstring& line : lines) {
    host::Zentrope_R form;
    EXPECT_FALSE(host::SetUpPreview(form, line)) << line;
    EXPECT_FALSE(form.Loaded()) << line;
    EXPECT_EQ(form.hWnd(), nullptr) << line;
    EXPECT_EQ(rt::LoadedFormCount(), 0) << line;
  }
}

}  // namespace
