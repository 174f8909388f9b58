#include "settings_dialog.h"

#include <windows.h>

#include <shellapi.h>

#include <iterator>

#include "ansi.h"
#include "asset_ids.h"
#include "chosen_file_name.h"
#include "conversions.h"
#include "environment.h"
#include "errors.h"
#include "font.h"
#include "maker_url.h"
#include "open_file_request.h"
#include "settings_store.h"
#include "settings_dialog_layout.h"
#include "settings_dialog_rules.h"
#include "zoom_window.h"

namespace host {

const wchar_t kSettingsDialogTitle[] = L"<3D_Zentrope>";

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);

rt::Picture ResourceBitmap(int id) { return rt::Picture::FromBitmapResource(rt::ProgramInstance(), id); }

controls::StatePictures ButtonPictures() {
  const int ids[controls::kStatePictureCount] = {IDB_BUTTON_NORMAL,   IDB_BUTTON_HIGHLIGHT, IDB_BUTTON_HIGHLIGHT_SELECT,
                                                 IDB_BUTTON_SELECTED, IDB_BUTTON_PRESSED,   IDB_BUTTON_DISABLE};
  controls::StatePictures pictures;
  for (int i = 0; i < controls::kStatePictureCount; ++i) pictures.Pictures[i] = ResourceBitmap(ids[i]);
  return pictures;
}

// What the form stores for each of its buttons: the caption and the font.
rt::PropertyBag ButtonDesign(const std::wstring& caption, const rt::Font& font, const rt::Font& ambient) {
  rt::PropertyBag bag;
  bag.WriteProperty(L"Caption", caption, std::wstring(L"Command"));
  bag.WriteProperty(L"Font", font, ambient);
  return bag;
}

static_assert(std::size(layout::kSwitchPicture) == kDisplaySwitchCount &&
                  std::size(layout::kSwitchLabel) == kDisplaySwitchCount,
              "every display switch has its place");

template <class Control>
void MoveTo(Control& control, const Place& place) {
  control.Move(place.left, place.top, place.width, place.height);
}

void SetUpLabel(rt::Label& label, const rt::Font& font, const Place& place, COLORREF colour, bool sized_to_text) {
  label.SetFont(font);
  label.SetTransparent(true);
  label.SetForeColor(colour);
  MoveTo(label, place);
  if (sized_to_text) label.SetAutoSize(true);
}

// A frame of the dialog, with its framed heading at its top left.
void SetUpFrame(rt::PictureBox& frame, rt::Shape& heading_box, rt::Label& heading, const rt::Font& font,
                const Place& place) {
  MoveTo(frame, place);
  frame.Border = true;
  frame.SetBackColor(RGB(224, 224, 224));
  frame.SetFont(font);
  MoveTo(heading_box, layout::kHeadingBox);
  SetUpLabel(heading, font, layout::kHeading, kBlack, false);
  heading.SetAlignment(rt::Alignment::Center);
}

// Half a sine wave of brightness, one line per pixel row, over a surface in pixels.
template <class RowColour>
void PaintSineRows(rt::Container& surface, RowColour colour) {
  const int height = static_cast<int>(rt::RoundHalfEven(surface.ScaleHeight()));
  const double width = surface.ScaleWidth();
  for (int y = 0; y <= height; ++y) surface.Line(0, y, width, y, colour(SineGradientLevel(y, height)));
}

}  // namespace

Zentrope_P::Zentrope_P(Settings& settings, std::wstring settings_file, Language language)
    : rt::Form(kSettingsDialogTitle),
      settings_(settings),
      settings_file_(std::move(settings_file)),
      language_(language),
      font_(DialogFont(language)),
      button_pictures_(ButtonPictures()) {
  Border = rt::BorderStyle::FixedSingle;
  MinButton = false;
  MaxButton = false;
  Icon = LoadIconW(rt::ProgramInstance(), MAKEINTRESOURCEW(IDI_ZENTROPE));
  hand_cursor_ = LoadCursorW(rt::ProgramInstance(), MAKEINTRESOURCEW(IDC_URL_HAND));
  SetBackColor(RGB(128, 128, 128));
  SetFont(font_);
  SetClientSizeTwips(layout::kClientWidth, layout::kClientHeight);

  // Positions in twips; drawing afterwards in pixels.
  SetUpFrame(Pic_C, Shape3, lbl15, font_, layout::kMusicFrame);
  for (int kind = 0; kind < 3; ++kind) {
    MoveTo(*Img_BGM[kind], layout::kOptionPicture[kind]);
    SetUpLabel(*lbl_BGM[kind], font_, layout::kOptionLabel[kind], kBlack, true);
  }
  MoveTo(BGM_Repeat, layout::kRepeatBox);
  BGM_Repeat.SetFont(font_);
  SetUpLabel(lbl14, font_, layout::kRepeatLabel, kBlack, true);
  MoveTo(Cmd_File, layout::kFileButton);
  Cmd_File.SetStoredProperties(ButtonDesign(L"...", font_, Pic_C.GetFont()));
  SetUpLabel(lbl_Fname, font_, layout::kFileLabel, kBlack, false);
  lbl_Fname.SetBorder(true);
  lbl_Fname.SetWordWrap(true);
  SetUpFrame(Pic_D, Shape4, lbl16, font_, layout::kDisplayFrame);
  for (int i = 0; i < kDisplaySwitchCount; ++i) {
    MoveTo(Disp_Box[i]->picture, layout::kSwitchPicture[i]);
    SetUpLabel(Disp_Box[i]->label, font_, layout::kSwitchLabel[i], kBlack, true);
  }
  SetUpLabel(lbl7, font_, layout::kMakerLine, kWhite, true);
  rt::Font underlined = font_;
  underlined.Underline = true;
  SetUpLabel(lbl_URL, font_, layout::kAddress, kWhite, true);
  lbl_URL.SetFont(underlined);
  lbl_URL.SetCaption(kMakerUrl);
  lbl_URL.MouseIcon = hand_cursor_;
  MoveTo(Cmd_Set, layout::kSetButton);
  Cmd_Set.SetStoredProperties(ButtonDesign(TextOf(Text::Set, language_), font_, GetFont()));
  MoveTo(Cmd_Can, layout::kCancelButton);
  Cmd_Can.SetStoredProperties(ButtonDesign(TextOf(Text::Cancel, language_), font_, GetFont()));
  MoveTo(Img_Ra0, layout::kUnselectedPicture);
  Img_Ra0.SetPicture(ResourceBitmap(IDB_OPTION_UNSELECTED));
  MoveTo(Img_Ra1, layout::kSelectedPicture);
  Img_Ra1.SetPicture(ResourceBitmap(IDB_OPTION_SELECTED));
  SetScaleMode(rt::ScaleMode::Pixels);
  Pic_C.SetScaleMode(rt::ScaleMode::Pixels);
  Pic_D.SetScaleMode(rt::ScaleMode::Pixels);

  for (int i = 0; i < 3; ++i) {
    Img_BGM[i]->MouseDown = [this, i](int, int, double, double) { Img_BGM_MouseDown(i); };
    lbl_BGM[i]->MouseDown = [this, i](int, int, double, double) { Img_BGM_MouseDown(i); };
  }
  for (int i = 0; i < kDisplaySwitchCount; ++i) {
    Disp_Box[i]->picture.MouseDown = [this, i](int, int, double, double) { Img_Disp_MouseDown(i); };
    Disp_Box[i]->label.MouseDown = [this, i](int, int, double, double) { Img_Disp_MouseDown(i); };
  }
  Pic_C.GotFocus = [this] { ShowKeyboardFocus(); };
  Pic_D.GotFocus = [this] { ShowKeyboardFocus(); };
  Pic_C.LostFocus = [this] { Focus_BGM.Surround(nullptr); };
  Pic_D.LostFocus = [this] { Focus_Disp.Surround(nullptr); };
  Cmd_File.Click = [this] { Cmd_File_Click(); };
  Cmd_Set.Click = [this] { Cmd_Set_Click(); };
  Cmd_Can.Click = [this] { Cmd_Can_Click(); };
  lbl_URL.Click = [this] { lbl_URL_Click(); };
  SetUpForReaders();
}

std::vector<std::unique_ptr<Zentrope_P::SwitchBox>> Zentrope_P::SwitchBoxes(rt::Container& frame,
                                                                           Language language) {
  std::vector<std::unique_ptr<SwitchBox>> boxes;
  for (const DisplaySwitch& row : kDisplaySwitches)
    boxes.push_back(std::make_unique<SwitchBox>(frame, TextOf(row, language)));
  return boxes;
}

std::vector<rt::Label*> Zentrope_P::TextLabels() {
  std::vector<rt::Label*> labels = {&lbl15, &lbl_BGM1, &lbl14, &lbl_BGM0, &lbl_BGM2, &lbl_Fname, &lbl16};
  for (const auto& box : Disp_Box) labels.push_back(&box->label);
  for (rt::Label* label : {&lbl7, &lbl_URL, &Cmd_File.CaptionLabel(), &Cmd_Set.CaptionLabel(), &Cmd_Can.CaptionLabel()})
    labels.push_back(label);
  return labels;
}

Zentrope_P::~Zentrope_P() {
  // Cursors loaded from the program's resources are shared and never freed.
  DestroyContainerWindow();
}

int Zentrope_P::SelectedOption() const {
  for (int i = 0; i < 3; ++i)
    if (Img_BGM[i]->GetPicture() && Img_BGM[i]->GetPicture().Handle() == Img_Ra1.GetPicture().Handle()) return i;
  return -1;
}

bool Zentrope_P::SwitchShownOn(int index) const {
  const rt::Picture& shown = Disp_Box[index]->picture.GetPicture();
  return shown && shown.Handle() == Img_Ra1.GetPicture().Handle();
}

// Load: place the window, start the buttons, show the settings, open.
void Zentrope_P::OnLoad() {
  PlaceInScreen();
  Cmd_Can.Initialize();
  Cmd_Set.Initialize();
  Cmd_File.Initialize();
  BGM_Repeat.SetEnabled(false);
  // A kind outside 0 to 2 (a hand-edited file) fails here with no option
  // selected; the rest of the load goes on.
  rt::SkipOnError([&] { ShowKind(settings_.BgmKind); });
  if (settings_.BgmKind == 1) BGM_Repeat.SetEnabled(true);
  Cmd_File.SetEnabled(settings_.BgmKind == 2);
  BGM_Repeat.SetText(rt::FormatHashHash(settings_.BgmRepeat));
  for (int track = 0; track <= 30; ++track) BGM_Repeat.AddItem(rt::FormatHashHash(track));
  lbl_Fname.SetCaption(settings_.BgmFile);
  ShowSwitches();
  TakeZoomOrigin();
  ZoomWindowOpen(hWnd());
  rt::SetMousePointer(rt::MousePointer::Default);
}

void Zentrope_P::PlaceInScreen() {
  const double left = host::PlaceInScreen(rt::ScreenWidthTwips(), Width(), 2);
  const double top = host::PlaceInScreen(rt::ScreenHeightTwips(), Height(), 3);
  Move(left, top, Width(), Height());
}

// All options unselected, then the one of `kind`; a kind outside 0 to 2
// selects none.
void Zentrope_P::ShowKind(int kind) {
  for (rt::Image* image : Img_BGM) image->SetPicture(Img_Ra0.GetPicture());
  if (kind < 0 || kind > 2) throw rt::Error(rt::ErrorNumber::InvalidCall, "No option of this kind");
  Img_BGM[kind]->SetPicture(Img_Ra1.GetPicture());
}

// Each display switch shows the selected picture when it is on.
void Zentrope_P::ShowSwitches() {
  for (int i = 0; i < kDisplaySwitchCount; ++i) {
    const bool on = settings_.*kDisplaySwitches[i].setting;
    Disp_Box[i]->picture.SetPicture(on ? Img_Ra1.GetPicture() : Img_Ra0.GetPicture());
  }
}

// Resize: the gradients, navy to light in the form and grey in both frames.
void Zentrope_P::OnResize() {
  PaintSineRows(*this, [](int d) { return RGB(d, d, d + 30); });
  const auto grey = [](int d) { return RGB(d + 30, d + 30, d + 30); };
  PaintSineRows(Pic_C, grey);
  PaintSineRows(Pic_D, grey);
}

// Close step, whichever way the dialog closes.
void Zentrope_P::OnUnload(bool&) { ZoomWindowClose(hWnd()); }

// A mouse button pressed over an option's picture or its label, or an
// arrow key in the options.
void Zentrope_P::Img_BGM_MouseDown(int index) {
  const DialogStop had_focus = FocusedStop();
  settings_.BgmKind = static_cast<int16_t>(index);
  Cmd_File.SetEnabled(false);
  BGM_Repeat.SetEnabled(false);
  ShowKind(index);
  if (RepeatBoxEnabledFor(index)) BGM_Repeat.SetEnabled(true);
  if (FileButtonEnabledFor(index)) Cmd_File.SetEnabled(true);
  // Disabled, the repeat box or the file button has dropped the focus, and
  // with it every key: the keys go on from the options.
  if ((had_focus == DialogStop::RepeatBox && !RepeatBoxEnabledFor(index)) ||
      (had_focus == DialogStop::FileButton && !FileButtonEnabledFor(index)))
    FocusStop(DialogStop::MusicOptions);
  TellReadersOfChoice();
  ShowKeyboardFocus();
}

// A mouse button pressed over a display switch's picture or its label: the
// switch takes the focus, as a check box does, and turns over.
void Zentrope_P::Img_Disp_MouseDown(int index) {
  FocusStop(kDisplaySwitches[index].stop);
  ToggleSwitch(index);
}

// The mouse, Space on the switch or a reader's action.
void Zentrope_P::ToggleSwitch(int index) {
  bool& on = settings_.*kDisplaySwitches[index].setting;
  on = !on;
  ShowSwitches();
  TellReadersOfSwitch(index);
}

void Zentrope_P::Cmd_File_Click() {
  OpenFileRequest request(hWnd(), rt::ProgramInstance(), settings_.BgmFolder, language_);
  // Cancelled, or the dialog could not open: nothing changes.
  if (!GetOpenFileNameW(&request.Record())) return;
  const ChosenFileName kept = StoredFileName(request.ChosenFile(), SystemShortPath, OpenFileRequest::kBufferSize);
  using Outcome = ChosenFileName::Outcome;
  if (kept.outcome == Outcome::CannotKeep) {
    MessageBoxW(hWnd(), TextOf(Text::FileNameNotKept, language_), L"3D_Zentrope", MB_OK | MB_ICONEXCLAMATION);
  }
  if (kept.outcome == Outcome::StoreShort) {
    const std::wstring message = TextOf(Text::ShortNameKept, language_) + kept.name;
    MessageBoxW(hWnd(), message.c_str(), L"3D_Zentrope", MB_OK | MB_ICONINFORMATION);
  }
  if (kept.outcome != Outcome::Store && kept.outcome != Outcome::StoreShort) return;
  settings_.BgmFile = kept.name;
  lbl_Fname.SetCaption(settings_.BgmFile);
  settings_.BgmFolder = FolderOf(settings_.BgmFile);
}

void Zentrope_P::Cmd_Set_Click() {
  IniWrite(kSettingsSection, kKeyBgmKind, rt::NumberText(settings_.BgmKind), settings_file_);
  settings_.BgmRepeat = RepeatFromText(BGM_Repeat.Text());
  IniWrite(kSettingsSection, kKeyBgmRepeat, rt::NumberText(settings_.BgmRepeat), settings_file_);
  IniWrite(kSettingsSection, kKeyBgmFile, settings_.BgmFile, settings_file_);
  WriteDisplaySettings(settings_, settings_file_);
  Unload();
}

void Zentrope_P::Cmd_Can_Click() { Unload(); }

// The dialog's keys, wherever the focus is, unless the focused control asks
// for the key: a focused button takes Space and Enter, an open list Enter
// and Escape. The repeat box's edit field gets every other key but these.
bool Zentrope_P::OnKeyPreview(int key_code, bool repeated) {
  switch (key_code) {
    case VK_ESCAPE:
      Cmd_Can_Click();
      return true;
    case VK_RETURN:
      Cmd_Set_Click();
      return true;
    case VK_TAB:
      FocusStop(NextStop(FocusedStop(), GetKeyState(VK_SHIFT) >= 0, AvailableStops()));
      return true;
    case VK_UP:
    case VK_DOWN:
      return MoveChoice(key_code == VK_DOWN);
    case VK_SPACE:
      return ToggleFocusedSwitch(repeated);
  }
  return false;
}

// Leaving, the dialog keeps the stop that has the focus; back, or first
// shown, it gives the focus to that stop (at first the music options).
void Zentrope_P::OnActivate(bool active) {
  if (!active) {
    if (const DialogStop stop = FocusedStop(); stop != DialogStop::None) focus_kept_ = stop;
    return;
  }
  FocusStop(focus_kept_);
  if (FocusedStop() == DialogStop::None) FocusStop(DialogStop::MusicOptions);
}

DialogStop Zentrope_P::FocusedStop() const {
  HWND focus = GetFocus();
  if (!focus) return DialogStop::None;
  if (focus == Pic_C.hWnd()) return DialogStop::MusicOptions;
  if (focus == Pic_D.hWnd()) return kDisplaySwitches[focused_switch_].stop;
  // The repeat box's edit field has the focus for it.
  if (HWND box = BGM_Repeat.ControlWindow(); box && (focus == box || IsChild(box, focus))) return DialogStop::RepeatBox;
  if (focus == Cmd_File.hWnd()) return DialogStop::FileButton;
  if (focus == Cmd_Set.hWnd()) return DialogStop::Set;
  if (focus == Cmd_Can.hWnd()) return DialogStop::Cancel;
  return DialogStop::None;
}

void Zentrope_P::FocusStop(DialogStop stop) {
  HWND window = nullptr;
  if (const int index = SwitchAt(stop); index >= 0) {
    focused_switch_ = index;
    window = Pic_D.hWnd();
  }
  switch (stop) {
    case DialogStop::None: break;
    case DialogStop::MusicOptions: window = Pic_C.hWnd(); break;
    case DialogStop::RepeatBox: window = BGM_Repeat.ControlWindow(); break;
    case DialogStop::FileButton: window = Cmd_File.hWnd(); break;
    case DialogStop::Set: window = Cmd_Set.hWnd(); break;
    case DialogStop::Cancel: window = Cmd_Can.hWnd(); break;
    default: break;  // a display switch
  }
  if (window) SetFocus(window);
  // Also from one switch to the other, where the focus stays in Pic_D.
  ShowKeyboardFocus();
}

// A disabled control is no stop: the repeat box is off but for the audio CD,
// the file button but for the file.
StopsAvailable Zentrope_P::AvailableStops() const {
  StopsAvailable available;
  available.RepeatBox = BGM_Repeat.ControlWindow() && IsWindowEnabled(BGM_Repeat.ControlWindow());
  available.FileButton = Cmd_File.State().Enabled;
  return available;
}

// The focus frame around the label of the focused windowless stop, and
// none elsewhere; the skinned buttons show their focus themselves.
void Zentrope_P::ShowKeyboardFocus() {
  const DialogStop stop = FocusedStop();
  Focus_BGM.Surround(stop == DialogStop::MusicOptions ? lbl_BGM[FocusedOption(settings_.BgmKind)] : nullptr);
  Focus_Disp.Surround(SwitchAt(stop) >= 0 ? &Disp_Box[focused_switch_]->label : nullptr);
  TellReadersOfFocus();
}

// Up and Down in the options choose as a press on the option would.
bool Zentrope_P::MoveChoice(bool down) {
  if (FocusedStop() != DialogStop::MusicOptions) return false;
  Img_BGM_MouseDown(OptionAfterArrow(settings_.BgmKind, down));
  return true;
}

// Space on a display switch turns it over, once however long it is held.
bool Zentrope_P::ToggleFocusedSwitch(bool repeated) {
  if (SwitchAt(FocusedStop()) < 0) return false;
  if (!repeated) ToggleSwitch(focused_switch_);
  return true;
}

// The maker's web page, in the user's browser.
void Zentrope_P::lbl_URL_Click() {
  rt::SetMousePointer(rt::MousePointer::Hourglass);
  // No browser, or none that opens: nothing is shown.
  ShellExecuteA(hWnd(), "open", rt::ToAnsi(lbl_URL.Caption()).c_str(), "", "", SW_SHOWNORMAL);
  rt::SetMousePointer(rt::MousePointer::Default);
}

void ShowSettingsDialog(Language language) {
  Zentrope_P dialog(g_settings, SettingsFilePath(), language);
  dialog.Show(true);
}

}  // namespace host
