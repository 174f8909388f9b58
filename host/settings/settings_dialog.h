// The settings dialog "<3D_Zentrope>": the kind of background music, the CD
// track to repeat and the music file, and the display switches, written
// to the settings file by the set button; cancel and the close box write
// nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combo_box.h"
#include "command.h"
#include "display_switches.h"
#include "focus_frame.h"
#include "focus_order.h"
#include "form.h"
#include "image.h"
#include "label.h"
#include "language.h"
#include "picture_box.h"
#include "settings_store.h"
#include "shape.h"

namespace host {

// The dialog's title, by which a second copy of the host finds it.
extern const wchar_t kSettingsDialogTitle[];  // "<3D_Zentrope>"

class Zentrope_P : public rt::Form {
 public:
  // Works on `settings` and writes to `settings_file`; speaks `language`.
  Zentrope_P(Settings& settings, std::wstring settings_file, Language language = Language::Japanese);
  ~Zentrope_P() override;

  // The stop that has the keyboard focus; for the windowless ones (the
  // music options and each display switch), which of them within their
  // frame's window has it.
  DialogStop FocusedStop() const;
  // Puts the keyboard focus on a stop and shows it there.
  void FocusStop(DialogStop stop);

  // What the user sees, for tests.
  int SelectedOption() const;  // the kind whose option shows the selected picture; -1 for none
  bool SwitchShownOn(int index) const;  // the display switch of that row of kDisplaySwitches
  const controls::Command& FileButton() const { return Cmd_File; }
  const controls::Command& SetButton() const { return Cmd_Set; }
  const controls::Command& CancelButton() const { return Cmd_Can; }
  const rt::ComboBox& RepeatBox() const { return BGM_Repeat; }
  rt::ComboBox& RepeatBox() { return BGM_Repeat; }
  const rt::Label& FileLabel() const { return lbl_Fname; }
  const rt::Label& OptionLabel(int kind) const { return *lbl_BGM[kind]; }
  const rt::Label& MakerLabel() const { return lbl7; }
  const rt::Label& AddressLabel() const { return lbl_URL; }
  const rt::Label& SwitchLabel(int index) const { return Disp_Box[index]->label; }
  const rt::Image& SwitchPicture(int index) const { return Disp_Box[index]->picture; }
  const rt::Image& OptionPicture(int kind) const { return *Img_BGM[kind]; }
  const rt::PictureBox& Frame() const { return Pic_C; }
  const rt::PictureBox& DisplayFrame() const { return Pic_D; }
  // Every label and button caption, for tests that look at all texts.
  std::vector<rt::Label*> TextLabels();

 protected:
  void OnLoad() override;
  void OnResize() override;
  void OnUnload(bool& cancel) override;
  bool OnKeyPreview(int key_code, bool repeated) override;
  void OnActivate(bool active) override;

 private:
  void PlaceInScreen();
  void ShowKind(int kind);
  void ShowSwitches();
  void Img_BGM_MouseDown(int index);
  void Img_Disp_MouseDown(int index);
  void ToggleSwitch(int index);
  StopsAvailable AvailableStops() const;
  void ShowKeyboardFocus();
  bool MoveChoice(bool down);
  bool ToggleFocusedSwitch(bool repeated);
  void Cmd_File_Click();
  void Cmd_Set_Click();
  void Cmd_Can_Click();
  void lbl_URL_Click();

  // What a screen reader is told of the dialog (settings_dialog_accessible.cpp).
  void SetUpForReaders();
  rt::AccessibleTree DescribeDialog();
  rt::AccessibleTree DescribeMusicFrame();
  rt::AccessibleTree DescribeDisplayFrame();
  // The windowless stops tell readers of their focus and their state, as
  // the system does for windows.
  void TellReadersOfFocus();
  void TellReadersOfChoice();
  void TellReadersOfSwitch(int index);

  Settings& settings_;
  std::wstring settings_file_;
  const Language language_;
  const rt::Font font_;
  HCURSOR hand_cursor_ = nullptr;
  controls::StatePictures button_pictures_;

  rt::PictureBox Pic_C{*this};
  rt::Shape Shape3{Pic_C};
  rt::Label lbl15{Pic_C, TextOf(Text::MusicHeading, language_)};
  rt::Image Img_BGM1{Pic_C};
  rt::Label lbl_BGM1{Pic_C, TextOf(Text::AudioCd, language_)};
  rt::ComboBox BGM_Repeat{Pic_C};
  rt::Label lbl14{Pic_C, TextOf(Text::RepeatTrack, language_)};
  rt::Image Img_BGM0{Pic_C};
  rt::Label lbl_BGM0{Pic_C, TextOf(Text::NoMusic, language_)};
  rt::Image Img_BGM2{Pic_C};
  rt::Label lbl_BGM2{Pic_C, TextOf(Text::MusicFile, language_)};
  controls::Command Cmd_File{Pic_C, button_pictures_};
  rt::Label lbl_Fname{Pic_C, L""};
  rt::FocusFrame Focus_BGM{Pic_C};  // after the labels, so that it is drawn over them
  rt::PictureBox Pic_D{*this};
  rt::Shape Shape4{Pic_D};
  rt::Label lbl16{Pic_D, TextOf(Text::DisplayHeading, language_)};
  // A display switch's box: its picture and its label, pressed as one.
  struct SwitchBox {
    SwitchBox(rt::Container& frame, const wchar_t* text) : picture(frame), label(frame, text) {}
    rt::Image picture;
    rt::Label label;
  };
  static std::vector<std::unique_ptr<SwitchBox>> SwitchBoxes(rt::Container& frame, Language language);
  // One box for each row of kDisplaySwitches, in its order.
  const std::vector<std::unique_ptr<SwitchBox>> Disp_Box = SwitchBoxes(Pic_D, language_);
  rt::FocusFrame Focus_Disp{Pic_D};
  rt::Label lbl7{*this, L"Designed by Ostrel Ver.1.0.0"};
  rt::Label lbl_URL{*this, L""};
  controls::Command Cmd_Set{*this, button_pictures_};
  controls::Command Cmd_Can{*this, button_pictures_};
  rt::Image Img_Ra0{*this};  // holds the unselected picture
  rt::Image Img_Ra1{*this};  // holds the selected picture

  // The option controls by the kind they stand for.
  rt::Image* const Img_BGM[3] = {&Img_BGM0, &Img_BGM1, &Img_BGM2};
  rt::Label* const lbl_BGM[3] = {&lbl_BGM0, &lbl_BGM1, &lbl_BGM2};

  int focused_switch_ = 0;  // the switch the focus stands on while Pic_D has it
  // The stop the focus goes back to when the dialog is active again.
  DialogStop focus_kept_ = DialogStop::MusicOptions;
};

// The settings dialog of mode "C" over the shared settings, shown modally in
// `language`; returns when it has closed.
void ShowSettingsDialog(Language language);

}  // namespace host
