// The dialog's display switches, one row each: the setting it turns on, its
// key in the settings file, its box's text in each language (which screen
// readers read as its name), its keyboard stop and the switch that tells the
// renderer. The order is the boxes' Tab order.
#pragma once

#include "focus_order.h"
#include "language.h"
#include "settings_store.h"

namespace host {

struct DisplaySwitch {
  bool Settings::*setting;
  const wchar_t* ini_key;  // ASCII, so that it reads the same under every code page
  const wchar_t* japanese;
  const wchar_t* english;
  DialogStop stop;
  const wchar_t* renderer_switch;  // the renderer reads the same names (renderer/renderer_options.cpp)
};

constexpr int kDisplaySwitchCount = 4;
extern const DisplaySwitch kDisplaySwitches[kDisplaySwitchCount];

// The box's text, and its name for screen readers.
inline const wchar_t* TextOf(const DisplaySwitch& row, Language language) {
  return language == Language::Japanese ? row.japanese : row.english;
}

// The switch a stop stands for; -1 for the other stops.
int SwitchAt(DialogStop stop);

}  // namespace host
