// A stand-in for the renderer of a saver run: a process handle that is
// signalled when it "ends", and a window titled as the renderer's, opened and
// closed by the test.
#pragma once

#include <windows.h>

#include "environment.h"
#include "saver_form.h"

class StandInRenderer {
 public:
  StandInRenderer() : ended_(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
  ~StandInRenderer() {
    CloseWindow();
    CloseHandle(ended_);
  }
  StandInRenderer(const StandInRenderer&) = delete;
  StandInRenderer& operator=(const StandInRenderer&) = delete;

  rt::ProcessHandle Start() {
    HANDLE copy = nullptr;
    DuplicateHandle(GetCurrentProcess(), ended_, GetCurrentProcess(), &copy, 0, FALSE, DUPLICATE_SAME_ACCESS);
    return rt::ProcessHandle(copy);
  }
  void OpenWindow() {
    window_ = CreateWindowExA(0, "STATIC", host::kRendererWindowTitle, WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                              nullptr, nullptr);
  }
  void CloseWindow() {
    if (window_) DestroyWindow(window_);
    window_ = nullptr;
  }
  // Ends without ever showing a window, as a renderer that cannot switch the
  // display does.
  void End() { SetEvent(ended_); }

 private:
  HANDLE ended_;
  HWND window_ = nullptr;
};
