// The language the host speaks, decided as the installer decides its own:
// Japanese where the user's interface language is Japanese, English
// everywhere else; and every text and the font that differ by language.
#pragma once

#include <cstdint>

#include "font.h"

namespace host {

enum class Language { Japanese, English };

// The language for a user interface language id (a LANGID): Japanese for
// every Japanese one, whatever its sub-language; English for all others.
Language LanguageForUi(uint16_t ui_language);

// The language of the user running the host.
Language UserLanguage();

// The texts that differ by language.
enum class Text {
  MusicHeading,     // the heading of the music frame
  AudioCd,          // option of kind 1
  RepeatTrack,      // beside the repeat box
  NoMusic,          // option of kind 0
  MusicFile,        // option of kind 2
  Set,              // the set button
  Cancel,           // the cancel button
  FileDialogTitle,  // the open-file dialog's title
  FileFilterName,   // the name of the open-file dialog's one filter
  FileNameNotKept,  // the message for a chosen file whose name the code page cannot hold
  ShortNameKept,    // the message for one kept under its short 8.3 name, which follows it
  DisplayHeading,   // the heading of the display frame; its boxes' texts are in display_switches.h
  // What a screen reader says a control's default action is.
  PressAction,      // a button
  CheckAction,      // a music option, or a display switch that is off
  UncheckAction,    // a display switch that is on
  JumpAction,       // the maker's web page address
};

const wchar_t* TextOf(Text text, Language language);

// The font of every label and button caption of the settings dialog.
rt::Font DialogFont(Language language);

}  // namespace host
