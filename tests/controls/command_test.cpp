#include "command.h"

#include <oleacc.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "command_layout.h"
#include "gdi_font.h"
#include "gdi_scope.h"
#include "runtime.h"
#include "solid_picture.h"
#include "stored_keys.h"

namespace controls {
namespace {

using P = StatePicture;

// Each test picture is one colour, so a pixel of the frame tells which
// picture was painted last.
const COLORREF kPictureColours[kStatePictureCount] = {RGB(200, 0, 0),   RGB(0, 200, 0),   RGB(0, 0, 200),
                                                      RGB(200, 200, 0), RGB(0, 200, 200), RGB(200, 0, 200)};

StatePictures TestPictures() {
  StatePictures pictures;
  for (int i = 0; i < kStatePictureCount; ++i)
    pictures.Pictures[i] = SolidPicture(kPictureColours[i], kStatePictureWidth, kStatePictureHeight);
  return pictures;
}

const std::vector<std::wstring> kStoreKeys = {L"Enabled", L"Caption", L"Font", L"FirstRun", L"FontColour", L"Visible"};

rt::Font CaptionFont() {
  rt::Font font;
  font.Name = L"\xFF2D\xFF33 \xFF30\x30B4\x30B7\x30C3\x30AF";
  font.Size = 9.75;
  font.Charset = 128;
  return font;
}

// A visible form at a fixed place with the dialog's two button widths.
class ButtonForm : public rt::Form {
 public:
  ButtonForm() : rt::Form(L"command-test") {
    Border = rt::BorderStyle::None;
    ShowInTaskbar = false;
    Move(100 * 15, 100 * 15, 300 * 15, 100 * 15);
    Wide.Move(150, 150, 1155, 375);     // pixels 10, 10, 77 x 25
    Narrow.Move(1800, 150, 435, 375);  // pixels 120, 10, 29 x 25
    rt::PropertyBag stored;
    stored.WriteProperty(L"Caption", std::wstring(L"\x8A2D\x5B9A"), std::wstring(L"Command"));
    stored.WriteProperty(L"Font", CaptionFont(), AmbientFontForTest());
    Wide.SetStoredProperties(stored);
    Narrow.SetStoredProperties(stored);
    Wide.Click = [this] { ++WideClicks; };
  }
  static rt::Font AmbientFontForTest() { return rt::Font(); }

  StatePictures Pictures = TestPictures();
  Command Wide{*this, Pictures};
  Command Narrow{*this, Pictures};
  int WideClicks = 0;
  std::vector<int> PreviewedKeys;  // the keys the form was handed

 protected:
  bool OnKeyPreview(int key_code, bool) override {
    PreviewedKeys.push_back(key_code);
    return true;
  }
};

class CommandControl : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.Show();
    rt::PumpMessagesFor(50);
  }
  void TearDown() override {
    form_.Unload();
    rt::PumpMessagesFor(0);
  }

  // The picture whose frame the button's surface shows; -1 for none.
  static int PaintedPicture(const Command& button) {
    const COLORREF corner = GetPixel(button.hDC(), 0, 0);
    for (int i = 0; i < kStatePictureCount; ++i)
      if (corner == kPictureColours[i]) return i;
    return -1;
  }
  static P Painted(const Command& button) { return static_cast<P>(PaintedPicture(button)); }
  // Whether the gradient's shade colour is at the top of the middle.
  static bool ShadeAtTop(const Command& button) {
    const int x = 20;
    return GetRValue(GetPixel(button.hDC(), x, 4)) < GetRValue(GetPixel(button.hDC(), x, 20));
  }
  static LPARAM At(int x, int y) { return MAKELPARAM(x, y); }
  void Send(Command& button, UINT message, WPARAM keys, int x = 30, int y = 12) {
    SendMessageW(button.hWnd(), message, keys, At(x, y));
  }
  // Puts the cursor on a point of the button (or off it) and lets the
  // mouse-leave poll run.
  void CursorTo(const Command& button, int x, int y, unsigned wait_ms = 0) {
    POINT p = {x, y};
    ClientToScreen(button.hWnd(), &p);
    SetCursorPos(p.x, p.y);
    rt::PumpMessagesFor(wait_ms);
  }
  void CursorAway(unsigned wait_ms = 250) {
    SetCursorPos(700, 600);
    rt::PumpMessagesFor(wait_ms);
  }

  ButtonForm form_;
};

TEST_F(CommandControl, RestoredButtonsComeBackEnabledWithTheirCaptionAndFont) {
  for (Command* button : {&form_.Wide, &form_.Narrow}) {
    EXPECT_EQ(button->Caption(), L"\x8A2D\x5B9A");
    EXPECT_EQ(button->Font(), CaptionFont());
    EXPECT_EQ(button->FirstRun(), 1);
    EXPECT_TRUE(button->State().Enabled);
    EXPECT_EQ(button->State().State, ButtonState::Unset);
    EXPECT_EQ(Painted(*button), P::Normal);
    EXPECT_FALSE(ShadeAtTop(*button));
    EXPECT_EQ(button->FontColour(), RGB(0, 0, 0));
    EXPECT_EQ(button->Visible(), 255);
  }
  // Caption: one line high, 80 twips down, the button's width.
  const RECT caption = form_.Wide.CaptionLabel().BoundsPixels();
  EXPECT_EQ(caption.left, 0);
  EXPECT_EQ(caption.top, 5);
  EXPECT_EQ(caption.right, 77);
  EXPECT_EQ(caption.bottom, 18);
  EXPECT_EQ(form_.Narrow.CaptionLabel().BoundsPixels().right, 29);
}

TEST_F(CommandControl, TheStoreKeepsOnlyWhatDiffersFromItsDefaults) {
  rt::PropertyBag saved;
  form_.Wide.SaveProperties(saved);
  EXPECT_EQ(StoredKeys(saved, kStoreKeys), (std::vector<std::wstring>{L"Caption", L"Font"}));
  EXPECT_TRUE(IsStored(saved, L"caption"));

  // "Command" is the write default but not the read default.
  form_.Wide.SetCaption(L"Command");
  rt::PropertyBag plain;
  form_.Wide.SaveProperties(plain);
  EXPECT_FALSE(IsStored(plain, L"Caption"));
  ButtonForm other;
  other.Wide.SetStoredProperties(plain);
  other.Load();
  EXPECT_EQ(other.Wide.Caption(), L"Command1");

  // Every other property comes back as it was stored.
  rt::PropertyBag odd;
  odd.WriteProperty(L"enabled", false, true);
  odd.WriteProperty(L"FirstRun", std::wstring(L"0"), std::wstring(L"1"));
  odd.WriteProperty(L"FontColour", static_cast<int32_t>(RGB(1, 2, 3)), std::wstring(L"0"));
  odd.WriteProperty(L"Visible", static_cast<int32_t>(0), std::wstring(L"1"));
  ButtonForm third;
  third.Wide.SetStoredProperties(odd);
  third.Load();
  EXPECT_FALSE(third.Wide.State().Enabled);
  EXPECT_EQ(third.Wide.FirstRun(), 0);
  EXPECT_EQ(third.Wide.Visible(), 0);
  rt::PropertyBag again;
  third.Wide.SaveProperties(again);
  EXPECT_EQ(StoredKeys(again, kStoreKeys),  // with Caption "Command1"
            (std::vector<std::wstring>{L"Enabled", L"Caption", L"FirstRun", L"FontColour", L"Visible"}));
  EXPECT_FALSE(rt::ValueToBool(again.ReadProperty(L"Enabled", true)));
  EXPECT_EQ(rt::ValueToInt32(again.ReadProperty(L"FontColour", 0)), static_cast<int32_t>(RGB(1, 2, 3)));
  EXPECT_EQ(rt::ValueToInt32(again.ReadProperty(L"FirstRun", 1)), 0);
  EXPECT_EQ(rt::ValueToInt32(again.ReadProperty(L"Visible", 1)), 0);
}

TEST_F(CommandControl, AFreshInstanceTurnsEnabledOnTheFirstReadOfEnabled) {
  ButtonForm fresh;
  Command button(fresh, fresh.Pictures);  // placed without stored values
  button.Move(150, 900, 1155, 375);
  fresh.Load();
  EXPECT_FALSE(button.State().Enabled);
  EXPECT_EQ(button.FirstRun(), 0);
  EXPECT_EQ(Painted(button), P::Disable);
  EXPECT_FALSE(button.CaptionLabel().Enabled());
  EXPECT_TRUE(button.Enabled());
  EXPECT_EQ(button.FirstRun(), 1);
  EXPECT_EQ(Painted(button), P::Normal);
  EXPECT_TRUE(button.CaptionLabel().Enabled());
}

TEST_F(CommandControl, WithFirstRunStoredAsZeroTheCaptionStaysBlack) {
  rt::PropertyBag stored;
  stored.WriteProperty(L"FirstRun", std::wstring(L"0"), std::wstring(L"1"));
  ButtonForm other;
  other.Wide.SetStoredProperties(stored);
  other.Load();
  other.Wide.SetFontColour(RGB(255, 0, 0));
  EXPECT_EQ(other.Wide.FontColour(), RGB(0, 0, 0));
  form_.Wide.SetFontColour(RGB(255, 0, 0));
  EXPECT_EQ(form_.Wide.FontColour(), RGB(255, 0, 0));
  EXPECT_EQ(form_.Wide.CaptionLabel().ForeColor(), RGB(255, 0, 0));
}

TEST_F(CommandControl, AClickOnAnUnfocusedButtonRunsThroughItsLooks) {
  Command& b = form_.Wide;
  b.Initialize();
  CursorTo(b, 30, 12);
  Send(b, WM_MOUSEMOVE, 0);
  EXPECT_EQ(b.State().State, ButtonState::Hover);
  EXPECT_EQ(Painted(b), P::HighLight);
  EXPECT_TRUE(ShadeAtTop(b));

  Send(b, WM_LBUTTONDOWN, MK_LBUTTON);
  EXPECT_EQ(GetFocus(), b.hWnd());
  EXPECT_EQ(b.State().State, ButtonState::FocusedHover);
  EXPECT_EQ(Painted(b), P::Pressed);
  EXPECT_TRUE(ShadeAtTop(b));  // FocusedHover keeps the direction

  Send(b, WM_LBUTTONUP, 0);
  EXPECT_EQ(form_.WideClicks, 1);
  EXPECT_EQ(Painted(b), P::HighLightSelect);

  CursorAway();
  EXPECT_EQ(b.State().State, ButtonState::Focused);
  EXPECT_EQ(Painted(b), P::Selected);
  EXPECT_FALSE(ShadeAtTop(b));

  // The focus moving on paints Normal.
  SetFocus(form_.Narrow.hWnd());
  EXPECT_EQ(b.State().State, ButtonState::Idle);
  EXPECT_EQ(Painted(b), P::Normal);
}

TEST_F(CommandControl, DraggingOffTheButtonAndBackCancelsTheClick) {
  Command& b = form_.Wide;
  b.Initialize();
  CursorTo(b, 30, 12);
  Send(b, WM_MOUSEMOVE, 0);
  Send(b, WM_LBUTTONDOWN, MK_LBUTTON);
  CursorAway();
  EXPECT_EQ(b.State().State, ButtonState::Focused);
  CursorTo(b, 30, 12, 150);
  Send(b, WM_MOUSEMOVE, MK_LBUTTON);
  EXPECT_EQ(b.State().State, ButtonState::Focused);
  Send(b, WM_LBUTTONUP, 0);
  EXPECT_EQ(form_.WideClicks, 0);
  // The cursor over the caption counts as over the button.
  rt::PumpMessagesFor(250);
  Send(b, WM_MOUSEMOVE, 0);
  EXPECT_EQ(b.State().State, ButtonState::FocusedHover);
  rt::PumpMessagesFor(250);
  EXPECT_EQ(b.State().State, ButtonState::FocusedHover);
}

TEST_F(CommandControl, OtherButtonsClickOnReleaseWithoutAnyLook) {
  Command& b = form_.Wide;
  b.Initialize();
  Send(b, WM_RBUTTONDOWN, MK_RBUTTON);
  EXPECT_EQ(Painted(b), P::Normal);
  EXPECT_NE(GetFocus(), b.hWnd());
  Send(b, WM_RBUTTONUP, 0);
  EXPECT_EQ(form_.WideClicks, 1);
  Send(b, WM_MBUTTONDOWN, MK_MBUTTON);
  Send(b, WM_MBUTTONUP, 0);
  EXPECT_EQ(form_.WideClicks, 2);
}

TEST_F(CommandControl, ADisabledButtonIgnoresMouseAndFocus) {
  Command& b = form_.Wide;
  b.Initialize();
  b.SetEnabled(false);
  EXPECT_EQ(Painted(b), P::Disable);
  EXPECT_FALSE(b.CaptionLabel().Enabled());
  CursorTo(b, 30, 12);
  Send(b, WM_MOUSEMOVE, 0);
  Send(b, WM_LBUTTONDOWN, MK_LBUTTON);
  Send(b, WM_LBUTTONUP, 0);
  SetFocus(b.hWnd());
  CursorAway();
  EXPECT_EQ(form_.WideClicks, 0);
  EXPECT_EQ(Painted(b), P::Disable);
  EXPECT_EQ(b.State().State, ButtonState::Idle);
  // Enabling paints Normal whatever the state is.
  b.SetEnabled(true);
  EXPECT_EQ(Painted(b), P::Normal);
  EXPECT_TRUE(b.CaptionLabel().Enabled());
  EXPECT_EQ(b.State().State, ButtonState::Idle);
  const auto& changed = b.ChangedProperties();
  EXPECT_EQ(std::count(changed.begin(), changed.end(), std::wstring(L"Enabled")), 2);
}

TEST_F(CommandControl, NeverInitialisedButtonShowsNoHoverButClicks) {
  Command& b = form_.Narrow;
  int clicks = 0;
  b.Click = [&] { ++clicks; };
  CursorTo(b, 10, 12);
  Send(b, WM_MOUSEMOVE, 0, 10);
  EXPECT_EQ(Painted(b), P::Normal);
  Send(b, WM_LBUTTONDOWN, MK_LBUTTON, 10);
  EXPECT_EQ(b.State().State, ButtonState::Focused);
  EXPECT_EQ(Painted(b), P::Pressed);
  Send(b, WM_LBUTTONUP, 0, 10);
  EXPECT_EQ(clicks, 0);  // Focused: the one state without a Click
  SetFocus(form_.Wide.hWnd());
  Send(b, WM_RBUTTONUP, 0, 10);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(b.State().State, ButtonState::Idle);
}

// Keys as the keyboard delivers them to the focused button, through the
// message loop that asks the form first; bit 30 marks a repeat of a held key.
TEST_F(CommandControl, EnterClicksAsItGoesDownAndSpaceAsItComesUpOnceHoweverLongHeld) {
  Command& b = form_.Wide;
  b.Initialize();
  SetFocus(b.hWnd());
  ASSERT_EQ(b.State().State, ButtonState::Focused);
  const LPARAM kPress = 1, kRepeat = 1 | (1 << 30), kRelease = 0xC0000001;
  const struct {
    WPARAM key;
    LPARAM flags;
    bool enabled;
    int clicks_down;  // after the key-down and its repeats
    P look_down;
    int clicks_up;    // after the release
  } cases[] = {
      {VK_RETURN, kPress, true, 1, P::Selected, 1},
      {VK_RETURN, kRepeat, true, 0, P::Selected, 0},
      {VK_SPACE, kPress, true, 0, P::Pressed, 1},
      {VK_SPACE, kRepeat, true, 0, P::Selected, 0},  // held since before the focus came
      {'A', kPress, true, 0, P::Selected, 0},
      {VK_SPACE, kPress, false, 0, P::Disable, 0},
      {VK_RETURN, kPress, false, 0, P::Disable, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " " << c.flags << " " << c.enabled);
    b.SetEnabled(c.enabled);
    if (c.enabled) {  // focused afresh: Selected
      SetFocus(form_.Narrow.hWnd());
      SetFocus(b.hWnd());
    }
    form_.WideClicks = 0;
    PostMessageW(b.hWnd(), WM_KEYDOWN, c.key, c.flags);
    for (int i = 0; i < 3; ++i) PostMessageW(b.hWnd(), WM_KEYDOWN, c.key, kRepeat);
    rt::PumpMessagesFor(30);
    EXPECT_EQ(form_.WideClicks, c.clicks_down);
    EXPECT_EQ(Painted(b), c.look_down);
    PostMessageW(b.hWnd(), WM_KEYUP, c.key, kRelease);
    rt::PumpMessagesFor(30);
    EXPECT_EQ(form_.WideClicks, c.clicks_up);
    EXPECT_EQ(Painted(b), c.enabled ? P::Selected : P::Disable);
    EXPECT_EQ(b.State().State, ButtonState::Focused);
  }
}

// Space went down here, then the focus moved on: its release there clicks
// neither button.
TEST_F(CommandControl, SpaceReleasedAfterTheFocusMovedOnClicksNothing) {
  Command& b = form_.Wide;
  int narrow_clicks = 0;
  form_.Narrow.Click = [&] { ++narrow_clicks; };
  b.Initialize();
  form_.Narrow.Initialize();
  SetFocus(b.hWnd());
  PostMessageW(b.hWnd(), WM_KEYDOWN, VK_SPACE, 1);
  rt::PumpMessagesFor(30);
  ASSERT_EQ(Painted(b), P::Pressed);
  SetFocus(form_.Narrow.hWnd());
  PostMessageW(form_.Narrow.hWnd(), WM_KEYUP, VK_SPACE, 0xC0000001);
  rt::PumpMessagesFor(30);
  SetFocus(b.hWnd());
  PostMessageW(b.hWnd(), WM_KEYUP, VK_SPACE, 0xC0000001);
  rt::PumpMessagesFor(30);
  EXPECT_EQ(form_.WideClicks + narrow_clicks, 0);
  EXPECT_EQ(Painted(b), P::Selected);
}

// A disabled button asks for no key, so that its form's own use of Enter
// (save, in the dialog) still comes; an enabled one takes Enter and Space.
TEST_F(CommandControl, ADisabledButtonClaimsNoKeysAndItsFormGetsThem) {
  Command& b = form_.Wide;
  b.Initialize();
  SetFocus(b.hWnd());
  for (bool enabled : {true, false}) {
    SCOPED_TRACE(enabled);
    b.SetEnabled(enabled);
    form_.PreviewedKeys.clear();
    form_.WideClicks = 0;
    for (WPARAM key : {VK_RETURN, VK_SPACE}) {
      MSG message = {b.hWnd(), WM_KEYDOWN, key, 1};
      const LRESULT wants = SendMessageW(b.hWnd(), WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&message));
      EXPECT_EQ((wants & DLGC_WANTMESSAGE) != 0, enabled);
      PostMessageW(b.hWnd(), WM_KEYDOWN, key, 1);
      PostMessageW(b.hWnd(), WM_KEYUP, key, 0xC0000001);
    }
    rt::PumpMessagesFor(30);
    EXPECT_EQ(form_.WideClicks, enabled ? 2 : 0);
    EXPECT_EQ(form_.PreviewedKeys, enabled ? std::vector<int>{} : (std::vector<int>{VK_RETURN, VK_SPACE}));
  }
}

TEST_F(CommandControl, TheClickHandlerMayCloseTheForm) {
  ButtonForm other;
  other.Wide.Click = [&] { other.Unload(); };
  other.Show();
  other.Wide.Initialize();
  SendMessageW(other.Wide.hWnd(), WM_MOUSEMOVE, 0, At(5, 5));
  SendMessageW(other.Wide.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
  SendMessageW(other.Wide.hWnd(), WM_LBUTTONUP, 0, At(5, 5));
  EXPECT_FALSE(other.Loaded());
  EXPECT_EQ(other.Wide.hWnd(), nullptr);
  rt::PumpMessagesFor(150);  // no tick reaches the gone button
}

// Read through oleacc as a screen reader in another process would.
TEST_F(CommandControl, AReaderPressesItAsAClickDoesWhileItIsEnabled) {
  CoInitialize(nullptr);
  Command& b = form_.Wide;
  b.Initialize();
  IAccessible* object = nullptr;
  ASSERT_EQ(AccessibleObjectFromWindow(b.hWnd(), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                       reinterpret_cast<void**>(&object)),
            S_OK);
  VARIANT self;
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  ASSERT_EQ(object->get_accName(self, &name), S_OK);
  EXPECT_STREQ(name, L"\x8A2D\x5B9A");
  SysFreeString(name);

  // The press runs from the button's messages, after the reader's call.
  ASSERT_EQ(object->accDoDefaultAction(self), S_OK);
  EXPECT_EQ(form_.WideClicks, 0);
  rt::PumpMessagesFor(0);
  EXPECT_EQ(form_.WideClicks, 1);
  EXPECT_EQ(b.State().State, ButtonState::Idle);  // no look of a mouse press

  b.SetEnabled(false);
  VARIANT state;
  ASSERT_EQ(object->get_accState(self, &state), S_OK);
  EXPECT_EQ(state.lVal, STATE_SYSTEM_UNAVAILABLE);
  EXPECT_EQ(object->accDoDefaultAction(self), DISP_E_MEMBERNOTFOUND);
  rt::PumpMessagesFor(0);
  EXPECT_EQ(form_.WideClicks, 1);
  object->Release();
  CoUninitialize();
}

// A reader's focus request puts the focus on the button as Tab would, only
// that request and only while the mouse could reach the button: not while
// it is disabled, nor while its form is disabled behind a modal dialog.
TEST_F(CommandControl, AReaderMovesTheFocusToItWhereTheMouseCouldReachIt) {
  CoInitialize(nullptr);
  Command& b = form_.Wide;
  b.Initialize();
  SetFocus(form_.Narrow.hWnd());
  IAccessible* object = nullptr;
  ASSERT_EQ(AccessibleObjectFromWindow(b.hWnd(), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                       reinterpret_cast<void**>(&object)),
            S_OK);
  VARIANT self;
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  for (long flags : {SELFLAG_NONE, SELFLAG_TAKESELECTION, SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION,
                     SELFLAG_ADDSELECTION}) {
    EXPECT_EQ(object->accSelect(flags, self), DISP_E_MEMBERNOTFOUND) << flags;
  }
  EXPECT_EQ(GetFocus(), form_.Narrow.hWnd());
  ASSERT_EQ(object->accSelect(SELFLAG_TAKEFOCUS, self), S_OK);
  EXPECT_EQ(GetFocus(), b.hWnd());
  EXPECT_EQ(b.State().State, ButtonState::Focused);

  // Behind a modal dialog: unavailable, and a press asked for before it
  // opened does nothing once it is open.
  SetFocus(form_.Narrow.hWnd());
  ASSERT_EQ(object->accDoDefaultAction(self), S_OK);
  EnableWindow(form_.hWnd(), FALSE);
  rt::PumpMessagesFor(0);
  VARIANT state;
  ASSERT_EQ(object->get_accState(self, &state), S_OK);
  EXPECT_EQ(state.lVal, STATE_SYSTEM_UNAVAILABLE);
  EXPECT_EQ(object->accSelect(SELFLAG_TAKEFOCUS, self), DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(object->accDoDefaultAction(self), DISP_E_MEMBERNOTFOUND);
  rt::PumpMessagesFor(0);
  EXPECT_EQ(form_.WideClicks, 0);
  EXPECT_NE(GetFocus(), b.hWnd());

  EnableWindow(form_.hWnd(), TRUE);
  b.SetEnabled(false);
  EXPECT_EQ(object->accSelect(SELFLAG_TAKEFOCUS, self), DISP_E_MEMBERNOTFOUND);
  object->Release();
  CoUninitialize();
}

}  // namespace
}  // namespace controls

namespace controls {
namespace {

// Whatever the system's fonts, the captions' font shows the Japanese texts in
// a proportional face.
TEST(CaptionFont, ShowsJapaneseInAProportionalFace) {
  rt::Font font;
  font.Name = L"ＭＳ Ｐゴシック";
  font.Size = 9.75;
  font.Charset = 128;
  rt::GdiFont gdi(font);
  rt::GdiScope scope = rt::GdiScope::MemoryDc(nullptr);
  ASSERT_TRUE(scope.Select(gdi.Get()));
  HDC dc = scope.Dc();
  TEXTMETRICW metrics = {};
  GetTextMetricsW(dc, &metrics);
  EXPECT_TRUE(metrics.tmPitchAndFamily & TMPF_FIXED_PITCH);  // set means variable pitch
  EXPECT_EQ(metrics.tmCharSet, SHIFTJIS_CHARSET);
  const std::wstring text = L"設定ｷｬﾝｾﾙ音楽CDなしﾘﾋﾟｰﾄ";
  std::wstring glyphs(text.size(), L'\0');
  GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), reinterpret_cast<WORD*>(glyphs.data()),
                   GGI_MARK_NONEXISTING_GLYPHS);
  for (size_t i = 0; i < text.size(); ++i) EXPECT_NE(static_cast<WORD>(glyphs[i]), 0xFFFF) << i;
}

}  // namespace
}  // namespace controls
