// The system's setting to show the keyboard cues always (the focus frame and
// the access keys), set for a test and given back after it: it holds for
// every program of the test's Wine session.
#pragma once

#include <windows.h>

#include "keyboard_cues.h"

class SystemCues {
 public:
  explicit SystemCues(bool always_shown) : before_(rt::KeyboardCuesAlwaysShown()) { Set(always_shown); }
  ~SystemCues() { Set(before_); }
  SystemCues(const SystemCues&) = delete;
  SystemCues& operator=(const SystemCues&) = delete;

 private:
  static void Set(bool shown) {
    SystemParametersInfoW(SPI_SETKEYBOARDCUES, 0, reinterpret_cast<void*>(static_cast<INT_PTR>(shown)), 0);
  }
  bool before_;
};
