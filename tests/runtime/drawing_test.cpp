#include "runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solid_picture.h"
#include "stored_keys.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 255, 0), kWhite = RGB(255, 255, 255);

// A visible form in pixels at a fixed place on the screen.
class CanvasForm : public rt::Form {
 public:
  CanvasForm() : rt::Form(L"rt-canvas") {
    Border = rt::BorderStyle::None;
    SetScaleMode(rt::ScaleMode::Pixels);
    Move(100 * 15, 100 * 15, 200 * 15, 150 * 15);
  }
};

COLORREF ScreenPixel(int x, int y) {
  rt::PumpMessagesFor(60);
  HDC screen = GetDC(nullptr);
  const COLORREF colour = GetPixel(screen, x, y);
  ReleaseDC(nullptr, screen);
  return colour;
}

// A window of another class laid over the canvas and taken away again.
void CoverAndUncover(int x, int y, int width, int height) {
  HWND cover = CreateWindowExW(WS_EX_TOPMOST, L"STATIC", L"", WS_POPUP | WS_VISIBLE, x, y, width, height, nullptr,
                               nullptr, nullptr, nullptr);
  rt::PumpMessagesFor(100);
  DestroyWindow(cover);
}

TEST(PersistentImage, WhatIsDrawnSurvivesBeingCovered) {
  CanvasForm form;
  form.SetBackColor(kWhite);
  form.Show();
  for (int y = 10; y < 40; ++y) form.Line(10, y, 60, y, kRed);
  EXPECT_EQ(ScreenPixel(130, 120), kRed);
  CoverAndUncover(90, 90, 150, 100);
  EXPECT_EQ(ScreenPixel(130, 120), kRed);
  EXPECT_EQ(ScreenPixel(180, 120), kWhite);
  form.Cls();
  EXPECT_EQ(ScreenPixel(130, 120), kWhite);
  form.Unload();
}

TEST(Windowless, PaintedInZOrderAndHitTopmostFirst) {
  CanvasForm form;
  form.SetBackColor(kWhite);
  form.Load();  // the image exists from the load on
  for (int y = 0; y < 150; ++y) form.Line(0, y, 200, y, kGreen);
  rt::Label under(form, L"");
  under.SetBackColor(kRed);
  under.Move(10, 10, 60, 40);
  rt::Label over(form, L"");
  over.SetBackColor(kBlue);
  over.Move(40, 20, 60, 40);
  rt::Label clear(form, L"Text");  // transparent: the image shows through
  clear.SetTransparent(true);
  clear.Move(120, 10, 60, 40);
  rt::Shape frame(form);  // no mouse: the label under it gets the click
  frame.Move(45, 25, 10, 10);
  rt::Image image(form);
  image.Move(10, 100, 5, 5);  // the picture is cut at the control's edges
  image.SetPicture(SolidPicture(kBlue, 20, 20));

  std::vector<std::string> clicks;
  under.MouseDown = [&](int button, int, double x, double y) {
    clicks.push_back("under-down " + std::to_string(button) + " " + std::to_string(int(x)) + "," +
                     std::to_string(int(y)));
  };
  under.Click = [&] { clicks.push_back("under-click"); };
  over.Click = [&] { clicks.push_back("over-click"); };
  form.Show();

  EXPECT_EQ(ScreenPixel(100 + 15, 100 + 15), kRed);
  EXPECT_EQ(ScreenPixel(100 + 60, 100 + 30), kBlue);   // the later label is on top
  EXPECT_EQ(ScreenPixel(100 + 45, 100 + 25), RGB(0, 0, 0));  // the shape's outline over both
  EXPECT_EQ(ScreenPixel(100 + 178, 100 + 45), kGreen);  // transparent label over the image
  EXPECT_EQ(ScreenPixel(100 + 12, 100 + 102), kBlue);
  EXPECT_EQ(ScreenPixel(100 + 17, 100 + 102), kGreen);  // beyond the image control

  auto click = [&](int x, int y, UINT down, UINT up, WPARAM key) {
    SendMessageW(form.hWnd(), down, key, MAKELPARAM(x, y));
    SendMessageW(form.hWnd(), up, 0, MAKELPARAM(x, y));
  };
  click(60, 30, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);  // both labels: the top one
  // A label's click is a left click: the other buttons reach MouseDown only.
  click(20, 15, WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON);
  click(20, 15, WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON);
  click(46, 26, WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON);  // through the shape to the top label
  // Pressed on a label and released elsewhere: no click.
  SendMessageW(form.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(15, 15));
  SendMessageW(form.hWnd(), WM_LBUTTONUP, 0, MAKELPARAM(190, 140));
  EXPECT_EQ(clicks, (std::vector<std::string>{"over-click", "under-down 2 10,5", "under-down 4 10,5", "over-click",
                                              "under-down 1 5,5"}));
  form.Unload();
}

// A user control that logs its life.
class LoggingControl : public rt::UserControl {
 public:
  explicit LoggingControl(rt::Container& parent) : rt::UserControl(parent) {}
  std::vector<std::string> Log;
  std::wstring Caption = L"?";
  bool Enabled = false;

 protected:
  void OnReadProperties(const rt::PropertyBag& bag) override {
    Log.push_back("read");
    Caption = rt::ValueToText(bag.ReadProperty(L"Caption", std::wstring(L"Command1")));
    Enabled = rt::ValueToBool(bag.ReadProperty(L"Enabled", true));
  }
  void OnWriteProperties(rt::PropertyBag& bag) override {
    bag.WriteProperty(L"Caption", Caption, std::wstring(L"Command"));
    bag.WriteProperty(L"Enabled", Enabled, true);
  }
  void OnResize() override {
    Log.push_back("resize " + std::to_string(int(WidthTwips())) + "x" + std::to_string(int(HeightTwips())));
  }
  void OnGotFocus() override { Log.push_back("focus"); }
  void OnLostFocus() override { Log.push_back("blur"); }
  void OnMouseDown(int button, int, double x, double y) override {
    Log.push_back("down " + std::to_string(button) + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
  }
};

TEST(UserControl, RestoresItsStoreThenSizesAndTakesTheFocusOnAPress) {
  rt::Form form(L"rt-user-control");
  rt::PictureBox box(form);
  box.Move(180, 240, 3000, 2000);
  LoggingControl fresh(form), restored(box);
  fresh.Move(0, 0, 1755, 420);
  restored.Move(600, 1740, 435, 375);  // twips: the picture box keeps the form's scale
  rt::PropertyBag stored;
  stored.WriteProperty(L"caption", std::wstring(L"..."), std::wstring(L"Command"));
  restored.SetStoredProperties(stored);
  form.Load();

  EXPECT_EQ(fresh.Log, (std::vector<std::string>{"resize 1755x420"}));  // nothing stored: nothing read
  EXPECT_EQ(restored.Log, (std::vector<std::string>{"read", "resize 435x375"}));
  EXPECT_EQ(restored.Caption, L"...");
  EXPECT_TRUE(restored.Enabled);  // missing key: the read default
  EXPECT_EQ(GetParent(restored.hWnd()), box.hWnd());
  EXPECT_EQ(restored.AmbientFont(), box.GetFont());

  rt::PropertyBag saved;
  restored.Caption = L"Command";
  restored.SaveProperties(saved);
  EXPECT_EQ(StoredKeys(saved, {L"Caption", L"Enabled"}), std::vector<std::wstring>{});  // both at their write defaults

  form.Show();
  SetFocus(fresh.hWnd());
  SendMessageW(restored.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 2));
  SendMessageW(restored.hWnd(), WM_LBUTTONUP, 0, MAKELPARAM(3, 2));
  EXPECT_EQ(restored.Log.back(), "down 1 45,30");
  EXPECT_EQ(restored.Log[restored.Log.size() - 2], "focus");
  EXPECT_EQ(fresh.Log.back(), "blur");
  restored.Move(600, 1740, 1155, 375);
  EXPECT_EQ(restored.Log.back(), "resize 1155x375");
  restored.PropertyChanged(L"Caption");
  EXPECT_EQ(restored.ChangedProperties(), (std::vector<std::wstring>{L"Caption"}));
  form.Unload();
}

}  // namespace
