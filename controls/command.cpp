#include "command.h"

#include <cmath>

#include "command_accessible.h"
#include "command_layout.h"
#include "command_paint.h"
#include "conversions.h"
#include "environment.h"
#include "errors.h"
#include "font.h"
#include "gdi_scope.h"

namespace controls {

namespace {

constexpr UINT kPollIntervalMs = 100;

}  // namespace

Command::Command(rt::Container& parent, const StatePictures& pictures)
    : rt::UserControl(parent),
      pictures_(pictures),
      LblMsg(*this, L"Command"),
      TmrMouse(*this, kPollIntervalMs, false),
      LeftLine(*this),
      TopLine(*this),
      BottomLine(*this),
      RightLine(*this) {
  rt::Container::SetFont(rt::JapaneseGothicFont());
  LblMsg.SetFont(rt::JapaneseGothicFont());
  LblMsg.SetForeColor(RGB(0, 0, 0));
  LblMsg.SetAlignment(rt::Alignment::Center);
  LblMsg.SetWordWrap(true);
  LblMsg.SetTransparent(true);
  LblMsg.Move(0, 0, 1755, kCaptionHeightTwips);
  // The caption has no window: the mouse over it counts as over the button.
  LblMsg.MouseDown = [this](int b, int s, double x, double y) { OnMouseDown(b, s, x + LblMsg.Left(), y + LblMsg.Top()); };
  LblMsg.MouseMove = [this](int b, int s, double x, double y) { OnMouseMove(b, s, x + LblMsg.Left(), y + LblMsg.Top()); };
  LblMsg.MouseUp = [this](int b, int s, double x, double y) { OnMouseUp(b, s, x + LblMsg.Left(), y + LblMsg.Top()); };
  for (rt::LineShape* line : {&LeftLine, &TopLine, &BottomLine, &RightLine}) {
    line->BorderStyle = rt::LineStyle::Dot;
    line->InvertDraw = true;
    line->SetVisible(false);
  }
  TmrMouse.Tick = [this] { PollMouse(); };
  AccessibleContent() = [this] { return DescribeForReaders(); };
}

Command::~Command() {
  // Messages of the going window still reach this object's handlers.
  DestroyContainerWindow();
}

// --- public members ----------------------------------------------------

void Command::Initialize() {
  InitializeState(state_);
  TmrMouse.SetInterval(kPollIntervalMs);
  TmrMouse.SetEnabled(true);
}

uint8_t Command::Visible() {
  if (!BackOpaque()) return 0;
  ApplyNormalLook();
  return 255;
}

void Command::SetVisible(uint8_t New_Visible) {
  SetBackOpaque(New_Visible != 0);
  if (New_Visible != 0) ApplyNormalLook();
  PropertyChanged(L"Visible");
}

COLORREF Command::FontColour() {
  const COLORREF colour = LblMsg.ForeColor();
  ApplyNormalLook();
  return colour;
}

void Command::SetFontColour(COLORREF New_FontColour) {
  LblMsg.SetForeColor(New_FontColour);
  ApplyNormalLook();
  PropertyChanged(L"FontColour");
}

bool Command::Enabled() {
  if (first_run_ == 0) {
    ApplyNormalLook();
    first_run_ = 1;
    state_.Enabled = true;
  }
  ShowEnabledLook();
  return state_.Enabled;
}

void Command::SetEnabled(bool New_Enabled) {
  state_.Enabled = New_Enabled;
  if (!New_Enabled) state_.SpacePressed = false;  // its release clicks nothing
  PropertyChanged(L"Enabled");
  ShowEnabledLook();
}

std::wstring Command::Caption() const { return LblMsg.Caption(); }

void Command::SetCaption(const std::wstring& New_Caption) {
  LblMsg.SetCaption(New_Caption);
  PropertyChanged(L"Caption");
}

rt::Font Command::Font() const { return LblMsg.GetFont(); }

void Command::SetFont(const rt::Font& New_Font) {
  LblMsg.SetFont(New_Font);
  PropertyChanged(L"Font");
}

// --- property store ----------------------------------------------------

void Command::OnReadProperties(const rt::PropertyBag& bag) {
  const rt::Font ambient = AmbientFont();
  rt::SkipOnError([&] { state_.Enabled = rt::ValueToBool(bag.ReadProperty(L"Enabled", true)); });
  rt::SkipOnError(
      [&] { LblMsg.SetCaption(rt::ValueToText(bag.ReadProperty(L"Caption", std::wstring(L"Command1")))); });
  rt::SkipOnError([&] { LblMsg.SetFont(rt::ValueToFont(bag.ReadProperty(L"Font", ambient))); });
  rt::SkipOnError([&] { first_run_ = rt::ValueToByte(bag.ReadProperty(L"FirstRun", std::wstring(L"1"))); });
  rt::SkipOnError([&] {
    LblMsg.SetForeColor(
        static_cast<COLORREF>(rt::ValueToInt32(bag.ReadProperty(L"FontColour", std::wstring(L"0")))));
  });
  rt::SkipOnError([&] { SetBackOpaque(rt::ValueToInt16(bag.ReadProperty(L"Visible", std::wstring(L"1"))) != 0); });
  ApplyNormalLook();
}

void Command::OnWriteProperties(rt::PropertyBag& bag) {
  const rt::Font ambient = AmbientFont();
  rt::SkipOnError([&] { bag.WriteProperty(L"Enabled", state_.Enabled, true); });
  rt::SkipOnError([&] { bag.WriteProperty(L"Caption", LblMsg.Caption(), std::wstring(L"Command")); });
  rt::SkipOnError([&] { bag.WriteProperty(L"Font", LblMsg.GetFont(), ambient); });
  rt::SkipOnError([&] { bag.WriteProperty(L"FirstRun", static_cast<int32_t>(first_run_), std::wstring(L"1")); });
  rt::SkipOnError([&] {
    bag.WriteProperty(L"FontColour", static_cast<int32_t>(LblMsg.ForeColor()), std::wstring(L"0"));
  });
  rt::SkipOnError([&] { bag.WriteProperty(L"Visible", static_cast<int32_t>(BackOpaque() ? 1 : 0), std::wstring(L"1")); });
  ApplyNormalLook();
}

// --- events ------------------------------------------------------------

void Command::OnGotFocus() { Apply(HandleButtonEvent(state_, ButtonEvent::FocusGained)); }
void Command::OnLostFocus() { Apply(HandleButtonEvent(state_, ButtonEvent::FocusLost)); }

LRESULT Command::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_LBUTTONDOWN:
      // A disabled button ignores the mouse: its press takes no focus either.
      if (!state_.Enabled) return rt::Container::HandleMessage(message, wparam, lparam);
      break;
    case WM_GETDLGCODE: {
      // Asks for its click keys before the form's own use of them.
      const MSG* key = reinterpret_cast<const MSG*>(lparam);
      if (key && key->message == WM_KEYDOWN && IsClickKey(key->wParam)) return DLGC_WANTMESSAGE;
      break;
    }
    case WM_KEYDOWN:
      // Held down, the key clicks once: Enter as it goes down, Space as it
      // comes up. A repeat (bit 30) is no new press.
      if (IsClickKey(wparam)) {
        const ButtonEvent press = wparam == VK_SPACE ? ButtonEvent::SpaceDown : ButtonEvent::ClickKey;
        if (!(lparam & (1 << 30)) && !EventsSuppressed()) Apply(HandleButtonEvent(state_, press));
        return 0;
      }
      break;
    case WM_KEYUP:
      if (wparam == VK_SPACE && !EventsSuppressed()) Apply(HandleButtonEvent(state_, ButtonEvent::SpaceUp));
      break;
  }
  return rt::UserControl::HandleMessage(message, wparam, lparam);
}

bool Command::IsClickKey(WPARAM key) const { return state_.Enabled && (key == VK_SPACE || key == VK_RETURN); }

void Command::OnMouseDown(int button, int, double, double) {
  Apply(HandleButtonEvent(state_, button == rt::kLeftButton ? ButtonEvent::LeftPress : ButtonEvent::OtherPress));
}

void Command::OnMouseMove(int, int, double x, double y) {
  // While a press holds the mouse, moves outside the button still arrive.
  if (x < 0 || y < 0 || x >= ScaleWidth() || y >= ScaleHeight()) return;
  Apply(HandleButtonEvent(state_, ButtonEvent::MouseMove));
}

void Command::OnMouseUp(int button, int, double, double) {
  Apply(HandleButtonEvent(state_, button == rt::kLeftButton ? ButtonEvent::LeftRelease : ButtonEvent::OtherRelease));
}

void Command::OnResize() { ShowEnabledLook(); }

void Command::Apply(const Reaction& reaction) {
  if (reaction.Paint) PaintState(*reaction.Paint);
  // Last: the handler may close the dialog and with it this button's window.
  if (reaction.Click && Click) Click();
}

// A reader's press does what a click does: Click, while the button is
// enabled; its focus request puts the focus on the button, as Tab would.
rt::AccessibleTree Command::DescribeForReaders() {
  CommandFacts facts;
  facts.Caption = LblMsg.Caption();
  facts.Name = AccessibleName;
  facts.PressAction = PressActionText;
  facts.Enabled = state_.Enabled;
  facts.Focused = hWnd() && GetFocus() == hWnd();
  facts.Default = IsDefault;
  if (hWnd()) GetWindowRect(hWnd(), &facts.Bounds);
  rt::AccessibleTree tree;
  tree.Self = DescribeCommand(facts);
  tree.Self.Act = [this] {
    if (state_.Enabled && Click) Click();
  };
  tree.Self.TakeFocus = [this] {
    if (hWnd()) SetFocus(hWnd());
  };
  return tree;
}

void Command::PollMouse() {
  POINT cursor = {};
  if (!hWnd() || !GetCursorPos(&cursor) || WindowFromPoint(cursor) != hWnd()) HandleMouseLeave();
}

void Command::HandleMouseLeave() { Apply(HandleButtonEvent(state_, ButtonEvent::PollElsewhere)); }

// --- looks -------------------------------------------------------------

void Command::ShowEnabledLook() {
  PaintState(EnabledLookPicture(state_));
  LblMsg.SetEnabled(state_.Enabled);
}

void Command::ApplyNormalLook() {
  if (!state_.Enabled) return;
  LblMsg.SetEnabled(true);
  if (first_run_ == 0) LblMsg.SetForeColor(RGB(0, 0, 0));
  PaintState(StatePicture::Normal);
}

int Command::RoundedWidth() const { return static_cast<int>(rt::RoundHalfEven(WidthTwips())); }
int Command::RoundedHeight() const { return static_cast<int>(rt::RoundHalfEven(HeightTwips())); }

void Command::PaintState(StatePicture picture) {
  UpdateGradientDirection(state_);
  Cls();
  PaintGradient();
  const int w = RoundedWidth(), h = RoundedHeight();
  const rt::Picture& source = pictures_[picture];
  rt::GdiScope picture_dc = rt::GdiScope::MemoryDc(nullptr);
  const TwipsPerPixel scale = {rt::TwipsPerPixelX(), rt::TwipsPerPixelY()};
  if (hDC() && picture_dc.Select(source.Handle())) CopyFramePieces(hDC(), w, h, scale, picture_dc.Dc());
  Refresh();
  LblMsg.Move(0, (h - LblMsg.Height() - 20) / 2.0, w, LblMsg.Height());
  for (rt::LineShape* line : {&LeftLine, &TopLine, &BottomLine, &RightLine}) line->SetVisible(false);
}

void Command::PaintGradient() {
  SetScaleMode(rt::ScaleMode::Pixels);
  if (hDC())
    controls::PaintGradient(hDC(), static_cast<int>(rt::RoundHalfEven(ScaleWidth())),
                            static_cast<int>(rt::RoundHalfEven(ScaleHeight())), state_.GradientInverted);
  SetScaleMode(rt::ScaleMode::Twips);
  Refresh();
}

}  // namespace controls
