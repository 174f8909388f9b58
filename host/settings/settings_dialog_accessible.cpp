// The settings dialog as a screen reader finds it: the dialog, the music
// frame as a group named by its heading with the options as radio buttons,
// the repeat box named by its label, the file button and the chosen path;
// below it the maker's line, the address as a link, and the two buttons.
#include <oleacc.h>

#include "settings_dialog.h"

namespace host {

namespace {

rt::AccessibleItem StaticText(const rt::Label& label) {
  rt::AccessibleItem item = rt::ItemOf(label, ROLE_SYSTEM_STATICTEXT, label.Caption());
  item.State |= STATE_SYSTEM_READONLY;
  return item;
}

// A child window that answers for itself, left out until it exists.
void AddWindowPart(rt::AccessibleTree& tree, HWND window) {
  if (window) tree.Parts.push_back(rt::WindowPart(window));
}

RECT ScreenRect(HWND window) {
  RECT bounds = {};
  if (window) GetWindowRect(window, &bounds);
  return bounds;
}

}  // namespace

void Zentrope_P::SetUpForReaders() {
  AccessibleContent() = [this] { return DescribeDialog(); };
  Pic_C.AccessibleContent() = [this] { return DescribeMusicFrame(); };
  BGM_Repeat.SetAccessibleName(lbl14.Caption());
  Cmd_File.AccessibleName = TextOf(Text::FileDialogTitle, language_);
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

// The options in the order they stand, top to bottom; each is its picture
// and its label, and choosing it is what a press on either does.
rt::AccessibleTree Zentrope_P::DescribeMusicFrame() {
  rt::AccessibleTree tree;
  tree.Self.Role = ROLE_SYSTEM_GROUPING;
  tree.Self.Name = lbl15.Caption();
  tree.Self.Bounds = ScreenRect(Pic_C.hWnd());
  tree.Parts.push_back(StaticText(lbl15));
  const int selected = SelectedOption();
  for (int kind : {1, 0, 2}) {
    rt::AccessibleItem option = rt::ItemOf(*lbl_BGM[kind], ROLE_SYSTEM_RADIOBUTTON, lbl_BGM[kind]->Caption());
    const RECT picture = rt::ScreenBounds(*Img_BGM[kind]);
    UnionRect(&option.Bounds, &option.Bounds, &picture);
    if (kind == selected) option.State |= STATE_SYSTEM_CHECKED;
    option.DefaultAction = TextOf(Text::CheckAction, language_);
    option.Act = [this, kind] { Img_BGM_MouseDown(kind); };
    tree.Parts.push_back(option);
  }
  AddWindowPart(tree, BGM_Repeat.ControlWindow());
  AddWindowPart(tree, Cmd_File.hWnd());
  tree.Parts.push_back(StaticText(lbl_Fname));
  return tree;
}

}  // namespace host
