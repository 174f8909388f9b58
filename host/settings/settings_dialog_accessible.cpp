// The settings dialog as a screen reader finds it: the dialog, the music
// frame as a group named by its heading with the options as radio buttons,
// the repeat box named by its label, the file button and the chosen path;
// the display frame with its switches as check boxes; below them the
// maker's line, the address as a link, and the two buttons.
#include <oleacc.h>

#include "settings_dialog.h"

namespace host {

namespace {

rt::AccessibleItem StaticText(const rt::Label& label) {
  rt::AccessibleItem item = rt::ItemOf(label, ROLE_SYSTEM_STATICTEXT, label.Caption());
  item.State |= STATE_SYSTEM_READONLY;
  return item;
}

// The music frame's parts: its heading, then the options from the top down
// (child ids 2 to 4); the display frame's: its heading, then the switches.
const int kOptionsTopDown[3] = {1, 0, 2};

long OptionChild(int kind) {
  for (int i = 0; i < 3; ++i)
    if (kOptionsTopDown[i] == kind) return 2 + i;
  return CHILDID_SELF;
}

long SwitchChild(int index) { return 2 + index; }

// A child window that answers for itself, left out until it exists.
void AddWindowPart(rt::AccessibleTree& tree, HWND window) {
  if (window) tree.Parts.push_back(rt::WindowPart(window));
}

// A frame: a group named by its heading, the heading its first part.
rt::AccessibleTree FrameGroup(const rt::PictureBox& frame, const rt::Label& heading) {
  rt::AccessibleTree tree;
  tree.Self.Role = ROLE_SYSTEM_GROUPING;
  tree.Self.Name = heading.Caption();
  if (frame.hWnd()) GetWindowRect(frame.hWnd(), &tree.Self.Bounds);
  tree.Parts.push_back(StaticText(heading));
  return tree;
}

// An option or a switch: its picture and its label, pressed as one.
rt::AccessibleItem PictureAndLabel(const rt::Image& picture, const rt::Label& label, long role) {
  rt::AccessibleItem item = rt::ItemOf(label, role, label.Caption());
  const RECT bounds = rt::ScreenBounds(picture);
  UnionRect(&item.Bounds, &item.Bounds, &bounds);
  return item;
}

}  // namespace

void Zentrope_P::SetUpForReaders() {
  AccessibleContent() = [this] { return DescribeDialog(); };
  Pic_C.AccessibleContent() = [this] { return DescribeMusicFrame(); };
  Pic_D.AccessibleContent() = [this] { return DescribeDisplayFrame(); };
  BGM_Repeat.SetAccessibleName(lbl14.Caption());
  Cmd_File.AccessibleName = TextOf(Text::FileDialogTitle, language_);
  Cmd_Set.IsDefault = true;  // Enter anywhere but on a button or in an open list
  for (controls::Command* button : {&Cmd_File, &Cmd_Set, &Cmd_Can})
    button->PressActionText = TextOf(Text::PressAction, language_);
}

rt::AccessibleTree Zentrope_P::DescribeDialog() {
  rt::AccessibleTree tree;
  tree.Self.Role = ROLE_SYSTEM_DIALOG;
  tree.Self.Name = Caption();
  tree.Self.State = STATE_SYSTEM_FOCUSABLE | (hWnd() && GetFocus() == hWnd() ? STATE_SYSTEM_FOCUSED : 0);
  RECT client = {};
  if (hWnd() && GetClientRect(hWnd(), &client)) MapWindowPoints(hWnd(), nullptr, reinterpret_cast<POINT*>(&client), 2);
  tree.Self.Bounds = client;
  AddWindowPart(tree, Pic_C.hWnd());
  AddWindowPart(tree, Pic_D.hWnd());
  tree.Parts.push_back(StaticText(lbl7));
  rt::AccessibleItem address = rt::ItemOf(lbl_URL, ROLE_SYSTEM_LINK, lbl_URL.Caption());
  address.State |= STATE_SYSTEM_LINKED;
  address.DefaultAction = TextOf(Text::JumpAction, language_);
  address.Act = [this] { lbl_URL_Click(); };
  tree.Parts.push_back(address);
  AddWindowPart(tree, Cmd_Set.hWnd());
  AddWindowPart(tree, Cmd_Can.hWnd());
  return tree;
}

// The options in the order they stand, top to bottom; choosing one is what
// a press on its picture or label does. The focus of the frame's window
// stands on one of them.
rt::AccessibleTree Zentrope_P::DescribeMusicFrame() {
  rt::AccessibleTree tree = FrameGroup(Pic_C, lbl15);
  const int selected = SelectedOption();
  const bool focused = FocusedStop() == DialogStop::MusicOptions;
  for (int kind : kOptionsTopDown) {
    rt::AccessibleItem option = PictureAndLabel(*Img_BGM[kind], *lbl_BGM[kind], ROLE_SYSTEM_RADIOBUTTON);
    option.State |= STATE_SYSTEM_FOCUSABLE;
    if (kind == selected) option.State |= STATE_SYSTEM_CHECKED;
    if (focused && kind == FocusedOption(settings_.BgmKind)) option.State |= STATE_SYSTEM_FOCUSED;
    option.DefaultAction = TextOf(Text::CheckAction, language_);
    option.Act = [this, kind] { Img_BGM_MouseDown(kind); };
    // Tab's way in: the focus lands on the chosen option.
    option.TakeFocus = [this] { FocusStop(DialogStop::MusicOptions); };
    tree.Parts.push_back(option);
  }
  AddWindowPart(tree, BGM_Repeat.ControlWindow());
  AddWindowPart(tree, Cmd_File.hWnd());
  tree.Parts.push_back(StaticText(lbl_Fname));
  return tree;
}

rt::AccessibleTree Zentrope_P::DescribeDisplayFrame() {
  rt::AccessibleTree tree = FrameGroup(Pic_D, lbl16);
  const DialogStop stop = FocusedStop();
  for (int index = 0; index < kDisplaySwitchCount; ++index) {
    const SwitchBox& shown = *Disp_Box[index];
    rt::AccessibleItem box = PictureAndLabel(shown.picture, shown.label, ROLE_SYSTEM_CHECKBUTTON);
    box.State |= STATE_SYSTEM_FOCUSABLE;
    const bool on = SwitchShownOn(index);
    if (on) box.State |= STATE_SYSTEM_CHECKED;
    if (stop == kDisplaySwitches[index].stop) box.State |= STATE_SYSTEM_FOCUSED;
    box.DefaultAction = TextOf(on ? Text::UncheckAction : Text::CheckAction, language_);
    box.Act = [this, index] { ToggleSwitch(index); };
    box.TakeFocus = [this, index] { FocusStop(kDisplaySwitches[index].stop); };
    tree.Parts.push_back(box);
  }
  return tree;
}

// Whichever of the two frames has the focus tells which of its parts has it.
void Zentrope_P::TellReadersOfFocus() {
  Pic_C.AccessibleFocusMoved();
  Pic_D.AccessibleFocusMoved();
}

void Zentrope_P::TellReadersOfChoice() {
  if (const int kind = SelectedOption(); kind >= 0)
    rt::TellReaders(EVENT_OBJECT_STATECHANGE, Pic_C.hWnd(), OptionChild(kind));
}

void Zentrope_P::TellReadersOfSwitch(int index) {
  rt::TellReaders(EVENT_OBJECT_STATECHANGE, Pic_D.hWnd(), SwitchChild(index));
}

}  // namespace host
