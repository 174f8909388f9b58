#include "settings_dialog.h"

#include <windows.h>

#include <dlgs.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "ansi.h"
#include "chosen_file_name.h"
#include "gdi_font.h"
#include "language.h"
#include "application.h"
#include "maker_url.h"
#include "open_file_request.h"
#include "run_time_test.h"
#include "screen_picture.h"
#include "settings_dialog_layout.h"
#include "settings_store.h"
#include "system_cues.h"
#include "zoom_window.h"

namespace host {
namespace {

using Stop = DialogStop;

// The display switches as the settings hold them, in the dialog's Tab order.
using Switches = std::array<bool, 4>;
Switches SwitchesOf(const Settings& s) { return {s.KeepResolution, s.AnyInputEnds, s.SteadySpeed, s.EveryMonitor}; }
void SetSwitches(Settings& s, const Switches& on) {
  s.KeepResolution = on[0];
  s.AnyInputEnds = on[1];
  s.SteadySpeed = on[2];
  s.EveryMonitor = on[3];
}

// The open-file dialog's texts in each language.
const struct FileDialogTexts {
  Language language;
  const wchar_t* title;
  const wchar_t* filter_name;
} kFileDialogTexts[] = {{Language::Japanese, L"ﾌｧｲﾙを開く", L"BGMﾌｧｲﾙ (MP3 WAV)"},
                        {Language::English, L"Choose the music file", L"Music files (MP3, WAV)"}};

std::string ReadBytes(const std::wstring& path) {
  std::ifstream in(rt::ToAnsi(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
  std::ofstream out(rt::ToAnsi(path), std::ios::binary);
  out << bytes;
}

// A press and release of the left button over the middle of a button.
void ClickButton(const controls::Command& button) {
  RECT r = {};
  GetClientRect(button.hWnd(), &r);
  const LPARAM middle = MAKELPARAM(r.right / 2, r.bottom / 2);
  SendMessageW(button.hWnd(), WM_MOUSEMOVE, 0, middle);
  SendMessageW(button.hWnd(), WM_LBUTTONDOWN, MK_LBUTTON, middle);
  SendMessageW(button.hWnd(), WM_LBUTTONUP, 0, middle);
}

// A control of one of the dialog's frames, and the place of the layout
// (settings_dialog_layout.h) where a press meant for it lands.
struct Target {
  const rt::PictureBox& frame;
  const rt::Windowless& control;
  Place place;
  std::string name;
};

Target OptionPicture(const Zentrope_P& dialog, int kind) {
  return {dialog.Frame(), dialog.OptionPicture(kind), layout::kOptionPicture[kind],
          "the picture of option " + std::to_string(kind)};
}
Target OptionLabel(const Zentrope_P& dialog, int kind) {
  return {dialog.Frame(), dialog.OptionLabel(kind), layout::kOptionLabel[kind],
          "the label of option " + std::to_string(kind)};
}
Target SwitchPicture(const Zentrope_P& dialog, int index) {
  return {dialog.DisplayFrame(), dialog.SwitchPicture(index), layout::kSwitchPicture[index],
          "the picture of switch " + rt::ToAnsi(kDisplaySwitches[index].ini_key)};
}
Target SwitchLabel(const Zentrope_P& dialog, int index) {
  return {dialog.DisplayFrame(), dialog.SwitchLabel(index), layout::kSwitchLabel[index],
          "the label of switch " + rt::ToAnsi(kDisplaySwitches[index].ini_key)};
}

// The point a press aims at: a few pixels inside the place's top left.
POINT AimedAt(const Place& place) { return {place.left / 15 + 3, place.top / 15 + 4}; }

// A mouse button pressed where the layout puts a control. After a change of
// layout that the dialog does not follow, it says which control it missed.
void Press(const Target& target, UINT message = WM_LBUTTONDOWN) {
  const POINT at = AimedAt(target.place);
  const RECT& box = target.control.BoundsPixels();
  ASSERT_TRUE(target.control.HitTest(at))
      << "a press at (" << at.x << ", " << at.y << ") of the layout misses " << target.name << ", which stands at ("
      << box.left << ", " << box.top << ")-(" << box.right << ", " << box.bottom
      << "): the dialog no longer places it where settings_dialog_layout.h says";
  SendMessageW(target.frame.hWnd(), message, 0, MAKELPARAM(at.x, at.y));
  SendMessageW(target.frame.hWnd(), message == WM_LBUTTONDOWN ? WM_LBUTTONUP : WM_RBUTTONUP, 0,
               MAKELPARAM(at.x, at.y));
}

// A label's box in the dialog's client area.
RECT InDialog(const rt::Label& label, HWND dialog) {
  RECT box = label.BoundsPixels();
  MapWindowPoints(label.Parent().hWnd(), dialog, reinterpret_cast<POINT*>(&box), 2);
  return box;
}

// A child window's outer rectangle in the dialog's client area.
RECT WindowInDialog(HWND window, HWND dialog) {
  RECT r = {};
  GetWindowRect(window, &r);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

class SettingsDialog : public RunTimeTest {
 protected:
  void SetUp() override {
    RunTimeTest::SetUp();
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    folder_ = std::wstring(temp) + L"zentrope-dialog-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder_.c_str(), nullptr);
    ini_ = folder_ + L"\\3D_Zentrope.ini";
    DeleteFileW(ini_.c_str());
    settings_.BgmFolder = folder_;
  }
  void TearDown() override {
    DeleteFileW(ini_.c_str());
    RemoveDirectoryW(folder_.c_str());
    RunTimeTest::TearDown();
  }
  std::string Ini() const { return ReadBytes(ini_); }
  // A new settings file with the values handed to the profile calls in the
  // set button's order ("key= 1" or "key=1": the platform's choice): the
  // three music keys, then the display switches.
  std::string Expected(const std::wstring& kind, const std::wstring& repeat, const std::wstring& file,
                       const Switches& switches = {}) const {
    return SetButtonFile(kind, repeat, file, switches);
  }
  // The file as the set button of the release before the display switches
  // wrote it: the three music keys alone.
  std::string MusicKeysAlone(const std::wstring& kind, const std::wstring& repeat, const std::wstring& file) const {
    return SetButtonFile(kind, repeat, file, std::nullopt);
  }
  std::string SetButtonFile(const std::wstring& kind, const std::wstring& repeat, const std::wstring& file,
                            std::optional<Switches> switches) const {
    const std::wstring reference = folder_ + L"\\expected.ini";
    DeleteFileW(reference.c_str());
    IniWrite(L"Section", L"BGM区分", kind, reference);
    IniWrite(L"Section", L"BGMﾘﾋﾟｰﾄ", repeat, reference);
    IniWrite(L"Section", L"BGMﾌｧｲﾙ", file, reference);
    if (switches) {
      const wchar_t* keys[] = {L"KeepResolution", L"AnyInputEnds", L"SteadySpeed", L"EveryMonitor"};
      for (int i = 0; i < 4; ++i) IniWrite(L"Section", keys[i], (*switches)[i] ? L"1" : L"0", reference);
    }
    std::string bytes = ReadBytes(reference);
    DeleteFileW(reference.c_str());
    return bytes;
  }

  std::wstring folder_, ini_;
  Settings settings_;
};

struct KindCase {
  int16_t kind;
  int selected;
  bool repeat_enabled;
  bool file_enabled;
};

TEST_F(SettingsDialog, TheKindAtLoadSelectsItsOptionAndEnablesItsControl) {
  const KindCase cases[] = {{0, 0, false, false}, {1, 1, true, false}, {2, 2, false, true}, {5, -1, false, false}};
  for (const KindCase& c : cases) {
    SCOPED_TRACE(c.kind);
    settings_.BgmKind = c.kind;
    Zentrope_P dialog(settings_, ini_);
    dialog.Load();
    EXPECT_EQ(dialog.SelectedOption(), c.selected);
    EXPECT_EQ(IsWindowEnabled(dialog.RepeatBox().ControlWindow()) != FALSE, c.repeat_enabled);
    EXPECT_EQ(dialog.FileButton().State().Enabled, c.file_enabled);
    EXPECT_TRUE(dialog.SetButton().State().Enabled);
    EXPECT_EQ(dialog.SetButton().State().State, controls::ButtonState::Idle);
    dialog.Unload();
  }
  // A kind no option stands for is written back as it is.
  settings_.BgmKind = 5;
  Zentrope_P dialog(settings_, ini_);
  dialog.Load();
  ClickButton(dialog.SetButton());
  EXPECT_FALSE(dialog.Loaded());
  EXPECT_EQ(Ini(), Expected(L" 5", L" 0", L""));
}

TEST_F(SettingsDialog, TheRepeatBoxShowsTheTrackInTheHashFormat) {
  for (int16_t repeat : {0, 7}) {
    settings_.BgmRepeat = repeat;
    Zentrope_P dialog(settings_, ini_);
    dialog.Load();
    EXPECT_EQ(dialog.RepeatBox().Text(), repeat == 0 ? L"" : L"7");
    const HWND box = dialog.RepeatBox().ControlWindow();
    ASSERT_EQ(SendMessageW(box, CB_GETCOUNT, 0, 0), 31);
    for (int item : {0, 1, 30}) {
      wchar_t text[8] = {};
      SendMessageW(box, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text));
      EXPECT_EQ(std::wstring(text), item == 0 ? L"" : std::to_wstring(item));
    }
    ClickButton(dialog.SetButton());
    EXPECT_EQ(Ini(), Expected(L" 0", repeat == 0 ? L" 0" : L" 7", L""));
    DeleteFileW(ini_.c_str());
  }
}

TEST_F(SettingsDialog, ATypedRepeatTextIsStoredRoundedOrAsZero) {
  struct Typed {
    const wchar_t* text;
    int16_t stored;
    const wchar_t* written;
  };
  const Typed cases[] = {{L"abc", 0, L" 0"}, {L"2.5", 2, L" 2"}, {L"3.5", 4, L" 4"}, {L" 12 ", 12, L" 12"},
                         {L"-3", -3, L"-3"},  {L"99999", 0, L" 0"}};
  for (const Typed& c : cases) {
    SCOPED_TRACE(rt::ToAnsi(c.text));
    settings_.BgmKind = 1;
    settings_.BgmRepeat = 9;
    Zentrope_P dialog(settings_, ini_);
    dialog.Load();
    SetWindowTextW(dialog.RepeatBox().ControlWindow(), c.text);
    ClickButton(dialog.SetButton());
    EXPECT_EQ(settings_.BgmRepeat, c.stored);
    EXPECT_EQ(Ini(), Expected(L" 1", c.written, L""));
    DeleteFileW(ini_.c_str());
  }
}

TEST_F(SettingsDialog, PressingAnOptionsPictureOrLabelChoosesIt) {
  settings_.BgmKind = 1;
  settings_.BgmRepeat = 4;
  Zentrope_P dialog(settings_, ini_);
  dialog.Show();
  Press(OptionPicture(dialog, 0));
  EXPECT_EQ(settings_.BgmKind, 0);
  EXPECT_EQ(dialog.SelectedOption(), 0);
  EXPECT_FALSE(IsWindowEnabled(dialog.RepeatBox().ControlWindow()));
  EXPECT_EQ(dialog.RepeatBox().Text(), L"4");  // kept, and still written
  Press(OptionLabel(dialog, 2), WM_RBUTTONDOWN);
  EXPECT_EQ(settings_.BgmKind, 2);
  EXPECT_EQ(dialog.SelectedOption(), 2);
  EXPECT_TRUE(dialog.FileButton().State().Enabled);
  Press(OptionLabel(dialog, 1));
  EXPECT_EQ(dialog.SelectedOption(), 1);
  EXPECT_TRUE(IsWindowEnabled(dialog.RepeatBox().ControlWindow()));
  EXPECT_FALSE(dialog.FileButton().State().Enabled);
  Press(OptionPicture(dialog, 2));
  // The file kind without a file: kind 2 and an empty path.
  ClickButton(dialog.SetButton());
  EXPECT_EQ(Ini(), Expected(L" 2", L" 4", L""));
}

TEST_F(SettingsDialog, CancelAndTheCloseBoxWriteNothing) {
  const std::string before = "; kept as it is\r\n[Section]\r\n" + rt::ToAnsi(L"BGM区分") + "=1\r\nother=x\r\n";
  for (bool close_box : {false, true}) {
    WriteBytes(ini_, before);
    settings_.BgmKind = 1;
    Zentrope_P dialog(settings_, ini_);
    dialog.Show();
    Press(OptionPicture(dialog, 2));
    SetWindowTextW(dialog.RepeatBox().ControlWindow(), L"12");
    Press(SwitchLabel(dialog, 1));
    if (close_box) {
      SendMessageW(dialog.hWnd(), WM_SYSCOMMAND, SC_CLOSE, 0);
    } else {
      ClickButton(dialog.CancelButton());
    }
    EXPECT_FALSE(dialog.Loaded());
    EXPECT_EQ(Ini(), before);
    EXPECT_EQ(settings_.BgmKind, 2);  // the choice stays in memory only
  }
}

// Each switch shows its setting; a press on its picture or its label, with
// any button, turns it over and gives it the focus, as a check box takes it;
// the music is left alone.
TEST_F(SettingsDialog, TheDisplaySwitchesShowTheSettingsAndAPressTogglesAndFocusesThem) {
  const Stop stops[] = {Stop::KeepResolution, Stop::AnyInputEnds, Stop::SteadySpeed, Stop::EveryMonitor};
  const Switches patterns[] = {{false, false, false, false}, {true, true, true, true}, {true, false, true, false},
                               {false, true, false, true}};
  for (const Switches& on : patterns) {
    SCOPED_TRACE(testing::Message() << on[0] << on[1] << on[2] << on[3]);
    settings_.BgmKind = 1;
    SetSwitches(settings_, on);
    Zentrope_P dialog(settings_, ini_);
    dialog.Show();
    Switches flipped = on;
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(dialog.SwitchShownOn(i), on[i]);
      Press(i % 2 ? SwitchLabel(dialog, i) : SwitchPicture(dialog, i), i == 3 ? WM_RBUTTONDOWN : WM_LBUTTONDOWN);
      flipped[i] = !on[i];
      EXPECT_EQ(SwitchesOf(settings_), flipped);
      EXPECT_EQ(dialog.SwitchShownOn(i), !on[i]);
      EXPECT_EQ(dialog.FocusedStop(), stops[i]);
    }
    EXPECT_EQ(settings_.BgmKind, 1);
    EXPECT_EQ(dialog.SelectedOption(), 1);
    ClickButton(dialog.SetButton());
    EXPECT_EQ(Ini(), Expected(L" 1", L" 0", L"", flipped));
    DeleteFileW(ini_.c_str());
  }
  // Pressed twice, a switch is back where it was; between the rows, nothing.
  Zentrope_P dialog(settings_, ini_);
  dialog.Show();
  const Switches before = SwitchesOf(settings_);
  Press(SwitchLabel(dialog, 2));
  Press(SwitchPicture(dialog, 2));
  const POINT between = {AimedAt(layout::kSwitchPicture[2]).x, AimedAt(layout::kSwitchPicture[2]).y + 15};
  SendMessageW(dialog.DisplayFrame().hWnd(), WM_LBUTTONDOWN, 0, MAKELPARAM(between.x, between.y));
  SendMessageW(dialog.DisplayFrame().hWnd(), WM_LBUTTONUP, 0, MAKELPARAM(between.x, between.y));
  EXPECT_EQ(SwitchesOf(settings_), before);
  EXPECT_EQ(dialog.SwitchShownOn(2), before[2]);
  dialog.Unload();
}

TEST_F(SettingsDialog, TheFileRequestHasTheOldRecordFormAndWideTexts) {
  for (const FileDialogTexts& c : kFileDialogTexts) {
    SCOPED_TRACE(rt::ToAnsi(c.title));
    OpenFileRequest request(reinterpret_cast<HWND>(0x1234), reinterpret_cast<HINSTANCE>(0x400000), L"C:\\m\u00e9",
                            c.language);
    const OPENFILENAMEW& r = request.Record();
    EXPECT_EQ(r.lStructSize, 76u);
    EXPECT_EQ(r.hwndOwner, reinterpret_cast<HWND>(0x1234));
    EXPECT_EQ(r.hInstance, reinterpret_cast<HINSTANCE>(0x400000));
    const std::wstring filter = c.filter_name + std::wstring(1, L'\0') + L"*.MP3;*.WAV" + std::wstring(2, L'\0');
    EXPECT_EQ(std::wstring(r.lpstrFilter, filter.size()), filter);
    EXPECT_EQ(r.lpstrCustomFilter, nullptr);
    EXPECT_EQ(r.nFilterIndex, 0u);
    EXPECT_EQ(r.nMaxFile, 255u);
    EXPECT_EQ(r.nMaxFileTitle, 255u);
    EXPECT_EQ(std::wstring(r.lpstrFile, 255), std::wstring(255, L'\0'));
    EXPECT_EQ(std::wstring(r.lpstrFileTitle, 255), std::wstring(255, L'\0'));
    EXPECT_STREQ(r.lpstrInitialDir, L"C:\\m\u00e9");
    EXPECT_STREQ(r.lpstrTitle, c.title);
    EXPECT_EQ(r.Flags, 0u);
    EXPECT_EQ(r.lpstrDefExt, nullptr);
    EXPECT_EQ(r.lpfnHook, nullptr);
  }
}

// A file that holds the music keys alone, as the set button wrote it before
// the display switches: all show off, and the set button leaves those three
// keys' bytes as they were and adds the switches after them.
TEST_F(SettingsDialog, AFileWithoutTheSwitchesOpensWithAllOffAndKeepsItsBytes) {
  const std::string before = MusicKeysAlone(L" 1", L" 3", L"");
  WriteBytes(ini_, before);
  SetSwitches(settings_, {true, true, true, true});
  LoadSettings(settings_, ini_, folder_);
  Zentrope_P dialog(settings_, ini_);
  dialog.Show();
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(dialog.SwitchShownOn(i)) << i;
  ClickButton(dialog.SetButton());
  const std::string after = Ini();
  EXPECT_EQ(after.substr(0, before.size()), before);
  EXPECT_EQ(after, Expected(L" 1", L" 3", L""));
}

// The first visible top-level window of this process for which `is_it`
// holds, looked for every 10 ms for up to `timeout_ms`; null if none came.
// `is_it` must send the window no message: its thread may be waiting for
// the caller.
struct OwnWindowSearch {
  const std::function<bool(HWND)>& is_it;
  HWND found;

  static BOOL CALLBACK Match(HWND window, LPARAM param) {
    auto& search = *reinterpret_cast<OwnWindowSearch*>(param);
    DWORD pid = 0;
    GetWindowThreadProcessId(window, &pid);
    if (pid != GetCurrentProcessId() || !IsWindowVisible(window) || !search.is_it(window)) return TRUE;
    search.found = window;
    return FALSE;
  }
};

HWND WaitForOwnWindow(const std::function<bool(HWND)>& is_it, int timeout_ms) {
  OwnWindowSearch search = {is_it, nullptr};
  for (int waited = 0; !search.found && waited < timeout_ms; waited += 10) {
    EnumWindows(OwnWindowSearch::Match, reinterpret_cast<LPARAM>(&search));
    if (!search.found) Sleep(10);
  }
  return search.found;
}

// Answers the next open-file dialog of this process: notes the folder it
// opened in, then gives it a file name and OK (or cancels it).
class FileDialogAnswer {
 public:
  explicit FileDialogAnswer(std::wstring file) : file_(std::move(file)) {
    thread_ = std::thread([this] { Run(); });
  }
  ~FileDialogAnswer() { Wait(); }
  std::wstring Folder() {
    Wait();
    return folder_;
  }
  // The dialog's title and the name of its first file type, as it shows them.
  std::wstring Title() {
    Wait();
    return title_;
  }
  std::wstring FilterName() {
    Wait();
    return filter_name_;
  }

 private:
  static bool IsCommonDialog(HWND window) {
    wchar_t cls[32] = {};
    GetClassNameW(window, cls, 32);
    return std::wstring(cls) == L"#32770";
  }
  void Run() {
    const HWND dialog = WaitForOwnWindow(IsCommonDialog, 5000);
    if (!dialog) return;
    Sleep(200);
    wchar_t folder[MAX_PATH] = {};
    SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
    folder_ = folder;
    wchar_t text[128] = {};
    GetWindowTextW(dialog, text, 128);
    title_ = text;
    text[0] = L'\0';
    if (SendDlgItemMessageW(dialog, cmb1, CB_GETLBTEXTLEN, 0, 0) < 128)
      SendDlgItemMessageW(dialog, cmb1, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
    filter_name_ = text;
    if (file_.empty()) {
      PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
      return;
    }
    SendMessageW(dialog, CDM_SETCONTROLTEXT, cmb13, reinterpret_cast<LPARAM>(file_.c_str()));
    SendMessageW(dialog, CDM_SETCONTROLTEXT, edt1, reinterpret_cast<LPARAM>(file_.c_str()));
    PostMessageW(dialog, WM_COMMAND, IDOK, 0);
  }

  void Wait() {
    if (thread_.joinable()) thread_.join();
  }

  std::wstring file_;
  std::wstring folder_, title_, filter_name_;
  std::thread thread_;
};

// A key as the keyboard delivers it: to the window with the focus, through
// the dialog's own message loop. Bit 30 of `flags`: held since the last press.
void PostKey(WPARAM key, LPARAM flags = 1) {
  HWND focus = GetFocus();
  PostMessageW(focus, WM_KEYDOWN, key, flags);
  PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
}

// A key pressed, with Shift held or not, and handled.
void PressKey(WPARAM key, bool shift = false, LPARAM flags = 1) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  keys[VK_SHIFT] = shift ? 0x80 : 0;
  SetKeyboardState(keys);
  PostKey(key, flags);
  rt::PumpMessagesFor(30);
  keys[VK_SHIFT] = 0;
  SetKeyboardState(keys);
}

// Closes a dialog that the keys left open, so that a failing test ends.
bool g_left_open = false;
void CALLBACK CloseLeftOpen(HWND window, UINT, UINT_PTR id, DWORD) {
  KillTimer(window, id);
  g_left_open = true;
  PostMessageW(window, WM_CLOSE, 0, 0);
}

// The label whose focus frame shows a windowless stop; null for the others.
const rt::Label* FramedLabel(const Zentrope_P& dialog, Stop stop, int framed_option) {
  switch (stop) {
    case Stop::MusicOptions: return &dialog.OptionLabel(framed_option);
    case Stop::KeepResolution: return &dialog.SwitchLabel(0);
    case Stop::AnyInputEnds: return &dialog.SwitchLabel(1);
    case Stop::SteadySpeed: return &dialog.SwitchLabel(2);
    case Stop::EveryMonitor: return &dialog.SwitchLabel(3);
    default: return nullptr;
  }
}

// Dots of a focus frame one pixel outside the label, on the frame's top
// row: pixels that stand out clearly from the gradient row beside the label.
int FocusDots(const ScreenPicture& shot, const rt::Label& label, HWND dialog) {
  RECT frame = InDialog(label, dialog);
  InflateRect(&frame, 1, 1);
  const COLORREF beside = shot.At(frame.right + 3, frame.top);
  int dots = 0;
  for (int x = frame.left; x < frame.right; ++x) {
    const COLORREF c = shot.At(x, frame.top);
    const int contrast = std::max({std::abs(GetRValue(c) - GetRValue(beside)), std::abs(GetGValue(c) - GetGValue(beside)),
                                   std::abs(GetBValue(c) - GetBValue(beside))});
    dots += contrast >= 100;
  }
  return dots;
}

// The focus shows where it is: the frame around the focused windowless
// stop's label (in the options, the label of `framed_option`), clearly, with
// the system caret on the label; no frame on any other.
void ExpectFocusShownAt(const Zentrope_P& dialog, Stop stop, int framed_option = -1) {
  rt::PumpMessagesFor(30);  // painted
  const ScreenPicture shot = ScreenPicture::OfClient(dialog.hWnd());
  const rt::Label* framed = FramedLabel(dialog, stop, framed_option);
  std::vector<const rt::Label*> labels = {&dialog.OptionLabel(0), &dialog.OptionLabel(1), &dialog.OptionLabel(2)};
  for (int i = 0; i < 4; ++i) labels.push_back(&dialog.SwitchLabel(i));
  for (const rt::Label* each : labels) {
    const rt::Label& label = *each;
    SCOPED_TRACE(rt::ToAnsi(label.Caption()));
    const int width = label.BoundsPixels().right - label.BoundsPixels().left;
    if (&label == framed) {
      EXPECT_GE(FocusDots(shot, label, dialog.hWnd()), width / 3) << "no clear focus frame";
    } else {
      EXPECT_EQ(FocusDots(shot, label, dialog.hWnd()), 0) << "a focus frame where the focus is not";
    }
  }
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  ASSERT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &info));
  if (framed) {
    EXPECT_EQ(info.hwndCaret, framed->Parent().hWnd());
    EXPECT_TRUE(EqualRect(&info.rcCaret, &framed->BoundsPixels()));
  } else {
    EXPECT_NE(info.hwndCaret, dialog.Frame().hWnd());
    EXPECT_NE(info.hwndCaret, dialog.DisplayFrame().hWnd());
  }
}

TEST_F(SettingsDialog, TabAndShiftTabGoThroughEveryStopInReadingOrder) {
  const std::vector<Stop> after_music = {Stop::KeepResolution, Stop::AnyInputEnds, Stop::SteadySpeed,
                                         Stop::EveryMonitor, Stop::Set, Stop::Cancel};
  auto order = [&](std::vector<Stop> music) {
    music.insert(music.end(), after_music.begin(), after_music.end());
    return music;
  };
  const struct {
    int16_t kind;
    int framed_option;  // the option whose label shows the focus: the chosen one, or the top one
    std::vector<Stop> order;
  } cases[] = {
      {0, 0, order({Stop::MusicOptions})},
      {1, 1, order({Stop::MusicOptions, Stop::RepeatBox})},
      {2, 2, order({Stop::MusicOptions, Stop::FileButton})},
      {5, 1, order({Stop::MusicOptions})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    settings_.BgmKind = c.kind;
    SetCursorPos(0, 0);
    Zentrope_P dialog(settings_, ini_);
    dialog.Show();
    rt::PumpMessagesFor(50);
    // Opened: on the options, and showing it.
    ASSERT_EQ(dialog.FocusedStop(), Stop::MusicOptions);
    ExpectFocusShownAt(dialog, Stop::MusicOptions, c.framed_option);
    const size_t n = c.order.size();
    for (size_t i = 1; i <= n; ++i) {
      PressKey(VK_TAB);
      EXPECT_EQ(dialog.FocusedStop(), c.order[i % n]) << "Tab " << i;
      ExpectFocusShownAt(dialog, c.order[i % n], c.framed_option);
    }
    for (size_t i = 1; i <= n; ++i) {
      PressKey(VK_TAB, true);
      EXPECT_EQ(dialog.FocusedStop(), c.order[(n - i) % n]) << "Shift+Tab " << i;
    }
    // The buttons show the focus in their own pictures.
    dialog.FocusStop(Stop::Set);
    EXPECT_EQ(dialog.SetButton().State().State, controls::ButtonState::Focused);
    EXPECT_TRUE(dialog.Loaded());
    EXPECT_FALSE(std::ifstream(rt::ToAnsi(ini_)).good()) << "a key wrote the settings";
    dialog.Unload();
  }
}

TEST_F(SettingsDialog, UpAndDownInTheOptionsChooseAsAPressOnTheOptionDoes) {
  const struct {
    int16_t kind;
    WPARAM key;
    int chosen;
  } cases[] = {
      // Top down on the screen: audio CD (1), none (0), MP3 or WAV (2).
      {1, VK_DOWN, 0}, {0, VK_DOWN, 2}, {2, VK_DOWN, 1}, {1, VK_UP, 2}, {2, VK_UP, 0}, {0, VK_UP, 1},
      // From no choice: the top one, or the bottom one.
      {5, VK_DOWN, 1}, {5, VK_UP, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.key);
    settings_.BgmKind = c.kind;
    Zentrope_P dialog(settings_, ini_);
    dialog.Show();
    rt::PumpMessagesFor(30);
    PressKey(c.key);
    EXPECT_EQ(settings_.BgmKind, c.chosen);
    EXPECT_EQ(dialog.SelectedOption(), c.chosen);
    EXPECT_EQ(IsWindowEnabled(dialog.RepeatBox().ControlWindow()) != FALSE, c.chosen == 1);
    EXPECT_EQ(dialog.FileButton().State().Enabled, c.chosen == 2);
    EXPECT_EQ(dialog.FocusedStop(), Stop::MusicOptions);
    ExpectFocusShownAt(dialog, Stop::MusicOptions, c.chosen);
    dialog.Unload();
  }
  // Elsewhere the arrows choose nothing; in the repeat box they are its own.
  settings_.BgmKind = 1;
  Zentrope_P dialog(settings_, ini_);
  dialog.Show();
  for (Stop stop : {Stop::RepeatBox, Stop::KeepResolution, Stop::Set}) {
    dialog.FocusStop(stop);
    PressKey(VK_DOWN);
    PressKey(VK_UP);
    EXPECT_EQ(settings_.BgmKind, 1);
    EXPECT_EQ(dialog.FocusedStop(), stop);
  }
  dialog.Unload();
}

TEST_F(SettingsDialog, SpaceTurnsTheFocusedSwitchOverOnceHoweverLongItIsHeld) {
  Zentrope_P dialog(settings_, ini_);
  dialog.Show();
  dialog.FocusStop(Stop::AnyInputEnds);
  PressKey(VK_SPACE);
  EXPECT_TRUE(settings_.AnyInputEnds);
  EXPECT_TRUE(dialog.SwitchShownOn(1));
  PressKey(VK_SPACE, false, 1 | (1 << 30));  // the key held down
  EXPECT_TRUE(settings_.AnyInputEnds);
  PressKey(VK_TAB, true);
  EXPECT_EQ(dialog.FocusedStop(), Stop::KeepResolution);
  PressKey(VK_SPACE);
  PressKey(VK_SPACE);
  PressKey(VK_SPACE);
  EXPECT_TRUE(settings_.KeepResolution);
  EXPECT_TRUE(dialog.SwitchShownOn(0));
  // The second column: steady speed on, every monitor on and off again.
  PressKey(VK_TAB);
  PressKey(VK_TAB);
  EXPECT_EQ(dialog.FocusedStop(), Stop::SteadySpeed);
  PressKey(VK_SPACE);
  PressKey(VK_TAB);
  EXPECT_EQ(dialog.FocusedStop(), Stop::EveryMonitor);
  PressKey(VK_SPACE);
  EXPECT_TRUE(dialog.SwitchShownOn(3));
  PressKey(VK_SPACE);
  EXPECT_TRUE(dialog.SwitchShownOn(2));
  EXPECT_FALSE(dialog.SwitchShownOn(3));
  // Space in the options and in the repeat box turns nothing over.
  for (Stop stop : {Stop::MusicOptions, Stop::RepeatBox}) {
    dialog.FocusStop(stop);
    PressKey(VK_SPACE);
  }
  EXPECT_EQ(SwitchesOf(settings_), (Switches{true, true, true, false}));
  EXPECT_EQ(settings_.BgmKind, 0);
  PressKey(VK_RETURN);
  EXPECT_FALSE(dialog.Loaded());
  EXPECT_EQ(Ini(), Expected(L" 0", L" 0", L"", {true, true, true, false}));
}

// Enter is the set button wherever the focus is, but on a button, where it
// clicks that button as Space does.
TEST_F(SettingsDialog, EnterDoesSetButOnAButtonEnterAndSpaceClickThatButton) {
  const struct {
    Stop stop;
    WPARAM key;
    bool written;
  } cases[] = {
      {Stop::MusicOptions, VK_RETURN, true}, {Stop::RepeatBox, VK_RETURN, true}, {Stop::KeepResolution, VK_RETURN, true},
      {Stop::EveryMonitor, VK_RETURN, true}, {Stop::None, VK_RETURN, true},      {Stop::Set, VK_RETURN, true},
      {Stop::Set, VK_SPACE, true},           {Stop::Cancel, VK_RETURN, false},   {Stop::Cancel, VK_SPACE, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.stop) << " " << c.key);
    DeleteFileW(ini_.c_str());
    settings_.BgmKind = 1;
    Zentrope_P dialog(settings_, ini_);
    dialog.Show();
    SetWindowTextW(dialog.RepeatBox().ControlWindow(), L"12");
    if (c.stop == Stop::None) {
      SetFocus(dialog.hWnd());
    } else {
      dialog.FocusStop(c.stop);
    }
    ASSERT_EQ(dialog.FocusedStop(), c.stop);
    PressKey(c.key);
    EXPECT_FALSE(dialog.Loaded());
    EXPECT_EQ(Ini(), c.written ? Expected(L" 1", L" 12", L"") : "");
  }
}

// Space or Enter on the file button opens the file dialog; when that
// closes, the focus is back on the file button.
TEST_F(SettingsDialog, SpaceOrEnterOnTheFileButtonOpensTheFileDialog) {
  settings_.BgmKind = 2;
  Zentrope_P dialog(settings_, ini_);
  dialog.Show();
  const std::wstring chosen[] = {folder_ + L"\\a.mp3", folder_ + L"\\b.wav"};
  const WPARAM keys[] = {VK_SPACE, VK_RETURN};
  for (int i = 0; i < 2; ++i) {
    dialog.FocusStop(Stop::FileButton);
    {
      FileDialogAnswer answer(chosen[i]);
      PressKey(keys[i]);
    }
    EXPECT_EQ(settings_.BgmFile, chosen[i]);
    EXPECT_TRUE(dialog.Loaded());
    rt::PumpMessagesFor(50);
    EXPECT_EQ(dialog.FocusedStop(), Stop::FileButton);
    EXPECT_EQ(dialog.FileButton().State().State, controls::ButtonState::Focused);
  }
  EXPECT_FALSE(std::ifstream(rt::ToAnsi(ini_)).good());
  dialog.Unload();
}

// A kind chosen with the mouse while the repeat box or the file button has
// the focus disables it; the focus goes to the options, so the keys still
// act there.
TEST_F(SettingsDialog, DisablingTheFocusedRepeatBoxOrFileButtonLeavesTheFocusOnTheOptions) {
  const struct {
    int16_t kind;
    Stop focused;
    int pressed;  // the kind chosen with the mouse
    int after_down;
  } cases[] = {{1, Stop::RepeatBox, 0, 2}, {2, Stop::FileButton, 1, 0}, {2, Stop::FileButton, 0, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.focused) << " " << c.pressed);
    settings_.BgmKind = c.kind;
    Zentrope_P dialog(settings_, ini_);
    dialog.Show();
    dialog.FocusStop(c.focused);
    ASSERT_EQ(dialog.FocusedStop(), c.focused);
    Press(OptionPicture(dialog, c.pressed));
    EXPECT_EQ(dialog.FocusedStop(), Stop::MusicOptions);
    ExpectFocusShownAt(dialog, Stop::MusicOptions, c.pressed);
    PressKey(VK_DOWN);
    EXPECT_EQ(settings_.BgmKind, c.after_down);
    PressKey(VK_ESCAPE);
    EXPECT_FALSE(dialog.Loaded());
  }
  // A kind that keeps the focused control enabled leaves the focus there.
  settings_.BgmKind = 2;
  Zentrope_P dialog(settings_, ini_);
  dialog.Show();
  dialog.FocusStop(Stop::FileButton);
  Press(OptionLabel(dialog, 2));
  EXPECT_EQ(dialog.FocusedStop(), Stop::FileButton);
  dialog.Unload();
}

// Escape cancels from every stop and from an open list (which Escape first
// closes). Before it, at each stop, keys that mean nothing there: after each
// the dialog is still open and nothing is written.
TEST_F(SettingsDialog, EscapeWhereverTheFocusIsCancels) {
  const std::string before = "[Section]\r\n" + rt::ToAnsi(L"BGM区分") + "=2\r\n";
  const struct {
    Stop stop;
    bool list_open;
    std::vector<WPARAM> idle_keys;
  } cases[] = {
      {Stop::None, false, {VK_SPACE, VK_DOWN}},
      {Stop::MusicOptions, false, {VK_SPACE, VK_LEFT, 'A'}},
      {Stop::RepeatBox, false, {VK_SPACE, 'A', VK_DOWN}},
      {Stop::RepeatBox, true, {VK_ESCAPE, VK_RETURN}},  // the open list's own
      {Stop::KeepResolution, false, {VK_UP, VK_DOWN, 'A'}},
      {Stop::Set, false, {VK_UP, 'A'}},
      {Stop::Cancel, false, {VK_DOWN, 'A'}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.stop) << " " << c.list_open);
    WriteBytes(ini_, before);
    settings_.BgmKind = 2;
    Zentrope_P dialog(settings_, ini_);
    dialog.Show();
    Press(OptionPicture(dialog, 1));  // a change the set button would write
    HWND repeat_box = dialog.RepeatBox().ControlWindow();
    if (c.stop == Stop::None) {
      SetFocus(dialog.hWnd());
    } else {
      dialog.FocusStop(c.stop);
    }
    ASSERT_EQ(dialog.FocusedStop(), c.stop);
    for (WPARAM key : c.idle_keys) {
      SCOPED_TRACE(key);
      if (c.list_open) {
        SendMessageW(repeat_box, CB_SHOWDROPDOWN, TRUE, 0);
        ASSERT_TRUE(SendMessageW(repeat_box, CB_GETDROPPEDSTATE, 0, 0));
      }
      PressKey(key);
      EXPECT_TRUE(dialog.Loaded()) << "the key closed the dialog";
      EXPECT_EQ(Ini(), before);
      if (c.list_open) {
        EXPECT_FALSE(SendMessageW(repeat_box, CB_GETDROPPEDSTATE, 0, 0)) << "the list stayed open";
      }
    }
    ASSERT_TRUE(dialog.Loaded());
    PostKey(VK_ESCAPE);
    g_left_open = false;
    SetTimer(dialog.hWnd(), 1, 3000, CloseLeftOpen);
    dialog.Show(true);
    EXPECT_FALSE(g_left_open) << "Escape did not close the dialog";
    EXPECT_FALSE(dialog.Loaded());
    EXPECT_EQ(Ini(), before);
    EXPECT_EQ(settings_.BgmKind, 1);  // the choice stays in memory only
    EXPECT_EQ(ends_, 0);
  }
}

TEST_F(SettingsDialog, AFileInTheRootOfADriveStartsTheNextDialogAtTheDrive) {
  settings_.BgmKind = 2;
  Zentrope_P dialog(settings_, ini_);
  dialog.Show();
  const std::wstring chosen = folder_ + L"\\song.wav";
  {
    FileDialogAnswer answer(chosen);
    ClickButton(dialog.FileButton());
    EXPECT_EQ(answer.Folder(), folder_);
  }
  EXPECT_EQ(settings_.BgmFile, chosen);
  EXPECT_EQ(dialog.FileLabel().Caption(), chosen);
  EXPECT_EQ(settings_.BgmFolder, folder_);
  {
    FileDialogAnswer answer(L"C:\\nothing-here.mp3");  // need not exist
    ClickButton(dialog.FileButton());
  }
  EXPECT_EQ(settings_.BgmFile, L"C:\\nothing-here.mp3");
  EXPECT_EQ(settings_.BgmFolder, L"C:");
  {
    FileDialogAnswer cancel(L"");
    ClickButton(dialog.FileButton());
    EXPECT_EQ(cancel.Folder().substr(0, 2), L"C:");
  }
  EXPECT_EQ(settings_.BgmFile, L"C:\\nothing-here.mp3");  // cancelling changes nothing
  ClickButton(dialog.SetButton());
  EXPECT_EQ(Ini(), Expected(L" 2", L" 0", L"C:\\nothing-here.mp3"));
}

// Answers the next message box of this process titled "3D_Zentrope":
// notes its text, then presses OK.
class MessageBoxAnswer {
 public:
  MessageBoxAnswer() : thread_([this] { Run(); }) {}
  ~MessageBoxAnswer() { Wait(); }
  // Empty when no message box came within 3 s.
  std::wstring Text() {
    Wait();
    return text_;
  }

 private:
  static bool IsTheBox(HWND window) {
    wchar_t title[32] = {};
    // Sends no message, as GetWindowText would.
    InternalGetWindowText(window, title, 32);
    return std::wstring(title) == L"3D_Zentrope";
  }
  // The longest text of the box's static controls is its message.
  static BOOL CALLBACK ReadText(HWND child, LPARAM text) {
    wchar_t cls[16] = {}, line[256] = {};
    GetClassNameW(child, cls, 16);
    GetWindowTextW(child, line, 256);
    auto& longest = *reinterpret_cast<std::wstring*>(text);
    if (_wcsicmp(cls, L"Static") == 0 && wcslen(line) > longest.size()) longest = line;
    return TRUE;
  }
  void Run() {
    const HWND box = WaitForOwnWindow(IsTheBox, 3000);
    if (!box) return;
    EnumChildWindows(box, ReadText, reinterpret_cast<LPARAM>(&text_));
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  }
  void Wait() {
    if (thread_.joinable()) thread_.join();
  }

  std::wstring text_;
  std::thread thread_;
};

// A name with a character the code page lacks is never folded into another
// file's name: its short form is kept, and the user is told so; where there
// is none the earlier choice stays and the user is told that, in the
// dialog's language.
TEST_F(SettingsDialog, AChosenNameTheCodePageCannotHoldIsKeptShortOrNotAtAll) {
  settings_.BgmKind = 2;
  settings_.BgmFile = folder_ + L"\\earlier.wav";
  const std::wstring kept = settings_.BgmFile;
  for (Language language : {Language::English, Language::Japanese}) {
    SCOPED_TRACE(static_cast<int>(language));
    Zentrope_P dialog(settings_, ini_, language);
    dialog.Show();
    {
      MessageBoxAnswer message;
      FileDialogAnswer answer(folder_ + L"\\no-such-caf\u0101.wav");  // no file, so no short form
      ClickButton(dialog.FileButton());
      EXPECT_EQ(message.Text(), std::wstring(TextOf(Text::FileNameNotKept, language)));
    }
    EXPECT_EQ(settings_.BgmFile, kept);
    EXPECT_EQ(dialog.FileLabel().Caption(), kept);
    EXPECT_EQ(settings_.BgmFolder, folder_);
    dialog.Unload();
  }

  const std::wstring file = folder_ + L"\\caf\u0101.wav";
  const HANDLE made = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  // NOTE: Wine under a Japanese locale that is not generated cannot make a
  // file of that name; the end-to-end test has one.
  if (made == INVALID_HANDLE_VALUE) GTEST_SKIP() << "no non-ASCII file names under this locale";
  CloseHandle(made);
  const std::wstring short_path = SystemShortPath(file);
  Zentrope_P dialog(settings_, ini_, Language::English);
  dialog.Show();
  {
    // The user is told, as the label shows a name they did not choose.
    MessageBoxAnswer message;
    FileDialogAnswer answer(file);
    ClickButton(dialog.FileButton());
    EXPECT_EQ(message.Text(),
              L"This file's name cannot be kept on this system, so it is kept under its short name:\n" + short_path);
  }
  EXPECT_EQ(dialog.FileLabel().Caption(), short_path);
  dialog.Unload();
  DeleteFileW(file.c_str());
  EXPECT_NE(settings_.BgmFile, file);
  EXPECT_EQ(settings_.BgmFile, short_path);
  EXPECT_TRUE(rt::RoundTripsThroughAnsi(settings_.BgmFile));
  EXPECT_EQ(settings_.BgmFolder, FolderOf(settings_.BgmFile));
}

TEST_F(SettingsDialog, LayoutTextsAndWindow) {
  settings_.BgmFile = L"C:\\music\\a.mp3";
  SetCursorPos(321, 234);
  Zentrope_P dialog(settings_, ini_);
  dialog.Show();
  HWND window = dialog.hWnd();
  wchar_t title[64] = {};
  GetWindowTextW(window, title, 64);
  EXPECT_STREQ(title, L"<3D_Zentrope>");
  EXPECT_EQ(FindWindowA(nullptr, "<3D_Zentrope>"), window);
  const LONG style = GetWindowLongW(window, GWL_STYLE);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));
  RECT client = {}, outer = {};
  GetClientRect(window, &client);
  GetWindowRect(window, &outer);
  EXPECT_EQ(client.right, 496);
  EXPECT_EQ(client.bottom, 356);
  // Centred across, a third of the free height down.
  const int width = outer.right - outer.left, height = outer.bottom - outer.top;
  EXPECT_NEAR(outer.left, (GetSystemMetrics(SM_CXSCREEN) - width) / 2, 1);
  EXPECT_NEAR(outer.top, (GetSystemMetrics(SM_CYSCREEN) - height) / 3, 1);
  EXPECT_EQ(ZoomOriginX, 321);
  EXPECT_EQ(ZoomOriginY, 234);

  EXPECT_EQ(dialog.SetButton().Caption(), L"設定");
  EXPECT_EQ(dialog.CancelButton().Caption(), L"ｷｬﾝｾﾙ");
  EXPECT_EQ(dialog.FileButton().Caption(), L"...");
  EXPECT_EQ(dialog.SetButton().Font().Name, L"ＭＳ Ｐゴシック");
  EXPECT_EQ(dialog.SetButton().Font().Charset, 128);
  EXPECT_EQ(dialog.OptionLabel(0).Caption(), L"なし");
  EXPECT_EQ(dialog.OptionLabel(1).Caption(), L"音楽CD");
  EXPECT_EQ(dialog.OptionLabel(2).Caption(), L"MP3、WAV");
  EXPECT_EQ(dialog.FileLabel().Caption(), L"C:\\music\\a.mp3");
  EXPECT_EQ(dialog.AddressLabel().Caption(), kMakerUrl);
  EXPECT_TRUE(dialog.AddressLabel().GetFont().Underline);
  EXPECT_NE(dialog.AddressLabel().MouseIcon, nullptr);

  struct Place {
    HWND window;
    RECT expected;  // pixels in the parent's client area
  };
  auto bounds = [](HWND w) {
    RECT r = {};
    GetWindowRect(w, &r);
    MapWindowPoints(nullptr, GetParent(w), reinterpret_cast<POINT*>(&r), 2);
    return r;
  };
  const Place places[] = {
      {dialog.Frame().hWnd(), {12, 16, 12 + 469, 16 + 165}},
      {dialog.FileButton().hWnd(), {40, 116, 40 + 29, 116 + 25}},
      {dialog.DisplayFrame().hWnd(), {12, 189, 12 + 469, 189 + 105}},
      {dialog.SetButton().hWnd(), {324, 309, 324 + 77, 309 + 25}},
      {dialog.CancelButton().hWnd(), {404, 309, 404 + 77, 309 + 25}},
  };
  for (const Place& p : places) {
    const RECT r = bounds(p.window);
    EXPECT_EQ(r.left, p.expected.left);
    EXPECT_EQ(r.top, p.expected.top);
    EXPECT_EQ(r.right, p.expected.right);
    EXPECT_EQ(r.bottom, p.expected.bottom);
  }
  EXPECT_EQ(bounds(dialog.RepeatBox().ControlWindow()).left, 112);
  EXPECT_EQ(dialog.FileLabel().BoundsPixels().left, 72);
  EXPECT_EQ(dialog.FileLabel().BoundsPixels().bottom, 116 + 33);
  // Below the frames: the maker's line and the address, moved down with the buttons.
  EXPECT_EQ(InDialog(dialog.MakerLabel(), window).top, 305);
  EXPECT_EQ(InDialog(dialog.AddressLabel(), window).top, 321);
  // The switches in two columns of two rows in their frame.
  const struct {
    const wchar_t* caption;
    POINT label;  // its top left in the frame, in pixels
  } switches[] = {{L"画面の解像度を変えない", {44, 56}},
                  {L"キーやマウスで終了", {44, 76}},
                  {L"速い画面でも同じ速さ", {256, 56}},
                  {L"すべてのモニターに表示", {256, 76}}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(dialog.SwitchLabel(i).Caption(), switches[i].caption);
    EXPECT_EQ(dialog.SwitchLabel(i).BoundsPixels().left, switches[i].label.x);
    EXPECT_EQ(dialog.SwitchLabel(i).BoundsPixels().top, switches[i].label.y);
    EXPECT_EQ(dialog.SwitchPicture(i).BoundsPixels().left, switches[i].label.x - 16);
    EXPECT_EQ(dialog.SwitchPicture(i).BoundsPixels().top, switches[i].label.y);
  }
  dialog.Unload();
}

TEST_F(SettingsDialog, BothGradientsFollowHalfASineWave) {
  Zentrope_P dialog(settings_, ini_);
  dialog.Show();
  rt::PumpMessagesFor(50);
  auto level = [](int y, double h) { return static_cast<int>(std::nearbyint(std::fabs(220 * std::sin(y / (h / 3.142))))); };
  for (int y : {0, 1, 30, 121, 122, 177, 178, 300, 355}) {
    const int d = level(y, 356);
    EXPECT_EQ(GetPixel(dialog.hDC(), 490, y), RGB(d, d, d + 30)) << y;
  }
  // Each frame over its own height.
  for (const rt::PictureBox* frame : {&dialog.Frame(), &dialog.DisplayFrame()}) {
    RECT inner = {};
    GetClientRect(frame->hWnd(), &inner);
    for (int y : {0, 5, int(inner.bottom / 2), int(inner.bottom - 1)}) {
      const int d = level(y, inner.bottom) + 30;
      EXPECT_EQ(GetPixel(frame->hDC(), inner.right - 5, y), RGB(d, d, d)) << inner.bottom << " " << y;
    }
  }
  dialog.Unload();
}

// The open-file dialog shows the title and filter of the host's language
// whatever the code page: Japanese also on a Western one.
TEST_F(SettingsDialog, TheLiveFileDialogShowsTheTitleAndFilterOfTheLanguage) {
  for (const FileDialogTexts& c : kFileDialogTexts) {
    SCOPED_TRACE(rt::ToAnsi(c.title));
    settings_.BgmKind = 2;
    Zentrope_P dialog(settings_, ini_, c.language);
    dialog.Show();
    FileDialogAnswer cancel(L"");
    ClickButton(dialog.FileButton());
    EXPECT_EQ(cancel.Title(), c.title);
    EXPECT_EQ(cancel.FilterName(), c.filter_name);
    dialog.Unload();
  }
}

// The same choices give the same bytes in the settings file in either
// language: the one section and the Japanese key names through the ANSI code
// page ("?" for each under a Western one).
TEST_F(SettingsDialog, TheSettingsFileIsTheSameInEveryLanguage) {
  std::string written[2];
  for (Language language : {Language::Japanese, Language::English}) {
    DeleteFileW(ini_.c_str());
    settings_.BgmKind = 0;
    settings_.BgmFile = L"C:\\music\\a.mp3";
    Zentrope_P dialog(settings_, ini_, language);
    dialog.Show();
    Press(OptionLabel(dialog, 1));
    SetWindowTextW(dialog.RepeatBox().ControlWindow(), L"12");
    ClickButton(dialog.SetButton());
    EXPECT_FALSE(dialog.Loaded());
    written[static_cast<int>(language)] = Ini();
  }
  EXPECT_EQ(written[1], written[0]);
  EXPECT_EQ(written[1], Expected(L" 1", L" 12", L"C:\\music\\a.mp3"));
  const bool japanese_code_page = GetACP() == 932;
  auto unknown = [](int characters) { return "BGM" + std::string(characters, '?') + "="; };
  const std::string keys[] = {japanese_code_page ? "BGM\x8B\xE6\x95\xAA=" : unknown(2),
                              japanese_code_page ? "BGM\xD8\xCB\xDF\xB0\xC4=" : unknown(5),
                              japanese_code_page ? "BGM\xCC\xA7\xB2\xD9=" : unknown(4)};
  EXPECT_EQ(written[1].rfind("[Section]\r\n", 0), 0u) << written[1];
  for (const std::string& key : keys) EXPECT_NE(written[1].find("\n" + key), std::string::npos) << key;
}

// The size a label's caption takes in its font, on one line.
SIZE TextSize(const rt::Label& label) {
  rt::GdiFont font(label.GetFont());
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font.Get());
  RECT text = {};
  DrawTextW(dc, label.Caption().c_str(), static_cast<int>(label.Caption().size()), &text,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(dc, old);
  DeleteDC(dc);
  return {text.right, text.bottom};
}

// Every English text in Tahoma, whole inside its control, drawn there and
// nowhere else, and clear of every other text and control. Run at 96 dots
// per inch here, and at 120 by the end-to-end test of the dialog.
TEST_F(SettingsDialog, InEnglishEveryTextShowsWholeInsideItsControl) {
  if (const char* dpi = std::getenv("ZENTROPE_EXPECT_DPI")) {
    HDC screen = GetDC(nullptr);
    ASSERT_EQ(GetDeviceCaps(screen, LOGPIXELSY), std::atoi(dpi));
    ReleaseDC(nullptr, screen);
  }
  settings_.BgmKind = 2;
  settings_.BgmRepeat = 7;
  settings_.BgmFile = L"C:\\music\\a.mp3";
  SetCursorPos(0, 0);
  Zentrope_P dialog(settings_, ini_, Language::English);
  dialog.Show();
  rt::PumpMessagesFor(300);
  wchar_t title[64] = {};
  GetWindowTextW(dialog.hWnd(), title, 64);
  EXPECT_STREQ(title, L"<3D_Zentrope>");

  const std::wstring expected[] = {L"Music",    L"Audio CD", L"Repeat track", L"None", L"MP3, WAV",
                                   L"C:\\music\\a.mp3", L"Display", L"Keep the screen's resolution",
                                   L"Any key or the mouse ends it", L"Steady speed on fast displays",
                                   L"The cloud on every monitor", L"Designed by Ostrel Ver.1.0.0", kMakerUrl,
                                   L"...", L"OK", L"Cancel"};
  std::vector<rt::Label*> labels = dialog.TextLabels();
  ASSERT_EQ(labels.size(), std::size(expected));
  const ScreenPicture full = ScreenPicture::OfClient(dialog.hWnd());
  std::vector<RECT> boxes;
  for (size_t i = 0; i < labels.size(); ++i) {
    rt::Label& label = *labels[i];
    SCOPED_TRACE(rt::ToAnsi(expected[i]));
    EXPECT_EQ(label.Caption(), expected[i]);
    EXPECT_EQ(label.GetFont().Name, L"Tahoma");
    const RECT box = InDialog(label, dialog.hWnd());
    boxes.push_back(box);
    const int frame = &label == &dialog.FileLabel() ? 2 : 0;
    const SIZE text = TextSize(label);
    EXPECT_LE(text.cx, box.right - box.left - frame);
    EXPECT_LE(text.cy, box.bottom - box.top - frame);
    RECT parent = {};
    GetClientRect(label.Parent().hWnd(), &parent);
    const RECT& own = label.BoundsPixels();
    EXPECT_TRUE(own.left >= 0 && own.top >= 0 && own.right <= parent.right && own.bottom <= parent.bottom);

    // Drawn: the pixels that change when the text goes all lie in its box.
    label.SetCaption(L"");
    rt::PumpMessagesFor(30);
    const ScreenPicture without = ScreenPicture::OfClient(dialog.hWnd());
    label.SetCaption(expected[i]);
    rt::PumpMessagesFor(30);
    int inside = 0, outside = 0;
    for (int y = 0; y < full.height; ++y)
      for (int x = 0; x < full.width; ++x)
        if (full.At(x, y) != without.At(x, y)) (PtInRect(&box, {x, y}) ? inside : outside)++;
    EXPECT_GE(inside, static_cast<int>(expected[i].size()));  // a pixel a letter at least
    EXPECT_EQ(outside, 0);
  }
  // Apart from each other, from the repeat box and, outside the buttons, from
  // the buttons.
  auto window_box = [&](HWND w) { return WindowInDialog(w, dialog.hWnd()); };
  const RECT controls[] = {window_box(dialog.RepeatBox().ControlWindow()), window_box(dialog.FileButton().hWnd()),
                           window_box(dialog.SetButton().hWnd()), window_box(dialog.CancelButton().hWnd())};
  const size_t first_caption = labels.size() - 3;
  for (size_t i = 0; i < boxes.size(); ++i) {
    RECT overlap = {};
    for (size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(IntersectRect(&overlap, &boxes[i], &boxes[j])) << rt::ToAnsi(expected[i]) << " / " << rt::ToAnsi(expected[j]);
    if (i >= first_caption) continue;
    for (const RECT& control : controls)
      EXPECT_FALSE(IntersectRect(&overlap, &boxes[i], &control)) << rt::ToAnsi(expected[i]);
  }
  dialog.Unload();
}

// The committed pictures of the dialog, beside this file.
std::wstring FixturePath(const std::wstring& name) {
  return L"Z:" + rt::FromAnsi(ZENTROPE_SETTINGS_FIXTURES, sizeof ZENTROPE_SETTINGS_FIXTURES) + L"/" + name;
}

// A picture against a committed one. ZENTROPE_WRITE_FIXTURES=1 writes a
// picture that `may_write` instead; a mismatch leaves what was drawn beside
// the test.
void ExpectPictureAs(const ScreenPicture& drawn, const std::wstring& fixture, bool may_write) {
  const char* write = std::getenv("ZENTROPE_WRITE_FIXTURES");
  if (may_write && write && std::string(write) == "1") {
    ASSERT_TRUE(drawn.Save(FixturePath(fixture)));
  }
  const ScreenPicture expected = ScreenPicture::Load(FixturePath(fixture));
  ASSERT_EQ(expected.width, drawn.width) << rt::ToAnsi(fixture) << " missing or of another size"
                                         << (may_write ? "; accept the new picture with "
                                                         "`bash scripts/accept-dialog-pictures.sh`"
                                                       : "");
  ASSERT_EQ(expected.height, drawn.height);
  int differing = 0;
  for (size_t i = 0; i < drawn.pixels.size(); ++i) differing += drawn.pixels[i] != expected.pixels[i];
  if (differing) drawn.Save(fixture + L".drawn.bmp");
  EXPECT_EQ(differing, 0) << "pixels differ from " << rt::ToAnsi(fixture) << "; drawn picture saved beside the test"
                          << (may_write ? "; when the new picture is right, accept it with "
                                          "`bash scripts/accept-dialog-pictures.sh` and commit it"
                                        : "; this picture is the design's and is never rewritten");
}

// The part of a picture inside a rectangle.
ScreenPicture Cut(const ScreenPicture& whole, const RECT& part) {
  ScreenPicture cut;
  cut.width = part.right - part.left;
  cut.height = part.bottom - part.top;
  for (int y = part.top; y < part.bottom; ++y)
    for (int x = part.left; x < part.right; ++x) cut.pixels.push_back(whole.At(x, y));
  return cut;
}

// Whether a pixel lies on the outline of a rectangle.
bool OnOutline(int x, int y, const RECT& r) {
  const bool across = x >= r.left && x < r.right, down = y >= r.top && y < r.bottom;
  return (across && (y == r.top || y == r.bottom - 1)) || (down && (x == r.left || x == r.right - 1));
}

// Every pixel of the dialog on a Japanese system, as the committed picture
// shows it as it opens; and the music frame, border and all, pixel for pixel
// as the dialog drew it before the display frame came (music_group_ja.bmp,
// never written by the test), but for the focus frame around the chosen
// option while the options have the focus.
TEST_F(SettingsDialog, OnAJapaneseSystemTheDialogIsDrawnAsDesigned) {
  if (GetACP() != 932) {
    GTEST_SKIP() << "drawn on a Japanese system only";
  }
  settings_.BgmKind = 2;
  settings_.BgmRepeat = 7;
  settings_.BgmFile = L"C:\\music\\a.mp3";
  SetCursorPos(0, 0);
  Zentrope_P dialog(settings_, ini_);
  dialog.Show();
  rt::PumpMessagesFor(300);
  ASSERT_EQ(dialog.FocusedStop(), DialogStop::MusicOptions);
  const ScreenPicture drawn = ScreenPicture::OfClient(dialog.hWnd());
  ExpectPictureAs(drawn, L"settings_dialog_ja.bmp", true);

  const ScreenPicture before = ScreenPicture::Load(FixturePath(L"music_group_ja.bmp"));
  const RECT frame = WindowInDialog(dialog.Frame().hWnd(), dialog.hWnd());
  const ScreenPicture music = Cut(drawn, frame);
  ASSERT_EQ(music.width, before.width);
  ASSERT_EQ(music.height, before.height);
  RECT focus = InDialog(dialog.OptionLabel(2), dialog.hWnd());
  InflateRect(&focus, 1, 1);
  OffsetRect(&focus, -frame.left, -frame.top);
  int on_focus_frame = 0, elsewhere = 0;
  for (int y = 0; y < music.height; ++y)
    for (int x = 0; x < music.width; ++x)
      if (music.At(x, y) != before.At(x, y)) (OnOutline(x, y, focus) ? on_focus_frame : elsewhere)++;
  EXPECT_EQ(elsewhere, 0);
  EXPECT_GT(on_focus_frame, (focus.right - focus.left) / 2);

  dialog.FocusStop(DialogStop::Set);
  rt::PumpMessagesFor(100);
  ExpectPictureAs(Cut(ScreenPicture::OfClient(dialog.hWnd()), frame), L"music_group_ja.bmp", false);
  dialog.Unload();
}

// Where the system hides the keyboard cues for a mouse user (Windows'
// default; Wine's is to show them always), the music frame at the start is
// the design's picture exactly; Alt shows the focus frame around the chosen
// option.
TEST_F(SettingsDialog, ForAMouseUserTheMusicFrameIsTheDesignsPictureUntilTheKeyboardIsUsed) {
  if (GetACP() != 932) {
    GTEST_SKIP() << "drawn on a Japanese system only";
  }
  SystemCues cues(false);
  settings_.BgmKind = 2;
  settings_.BgmRepeat = 7;
  settings_.BgmFile = L"C:\\music\\a.mp3";
  SetCursorPos(0, 0);
  Zentrope_P dialog(settings_, ini_);
  dialog.Show();
  rt::PumpMessagesFor(300);
  ASSERT_EQ(dialog.FocusedStop(), DialogStop::MusicOptions);
  const RECT frame = WindowInDialog(dialog.Frame().hWnd(), dialog.hWnd());
  ExpectPictureAs(Cut(ScreenPicture::OfClient(dialog.hWnd()), frame), L"music_group_ja.bmp", false);

  const MSG alt = {GetFocus(), WM_SYSKEYDOWN, VK_MENU, 1 << 29};
  EXPECT_FALSE(rt::Form::PreviewKey(alt));
  rt::PumpMessagesFor(100);
  const ScreenPicture before = ScreenPicture::Load(FixturePath(L"music_group_ja.bmp"));
  const ScreenPicture music = Cut(ScreenPicture::OfClient(dialog.hWnd()), frame);
  RECT focus = InDialog(dialog.OptionLabel(2), dialog.hWnd());
  InflateRect(&focus, 1, 1);
  OffsetRect(&focus, -frame.left, -frame.top);
  int on_focus_frame = 0, elsewhere = 0;
  for (int y = 0; y < music.height; ++y)
    for (int x = 0; x < music.width; ++x)
      if (music.At(x, y) != before.At(x, y)) (OnOutline(x, y, focus) ? on_focus_frame : elsewhere)++;
  EXPECT_EQ(elsewhere, 0);
  EXPECT_GT(on_focus_frame, (focus.right - focus.left) / 2);
  dialog.Unload();
}

}  // namespace
}  // namespace host
