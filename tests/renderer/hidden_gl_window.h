// A hidden window with a current GL context of the renderer's pixel format,
// for tests that look at GL state without putting anything on the screen.
// It fills the renderer's table of GL functions as the renderer does.
#pragma once

#include <windows.h>

#include "gl_api.h"
#include "gl_window.h"

class HiddenGlWindow {
 public:
  explicit HiddenGlWindow(WNDPROC proc = DefWindowProcA, int width = 64, int height = 64) {
    if (!LoadGlApi(g_gl)) return;
    WNDCLASSA wc = {};
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "HiddenGlWindowTest";
    RegisterClassA(&wc);
    window_ = CreateWindowExA(0, wc.lpszClassName, "test", WS_POPUP, 0, 0, width, height, nullptr,
                              nullptr, wc.hInstance, nullptr);
    if (!window_) return;
    dc_ = GetDC(window_);
    const PIXELFORMATDESCRIPTOR pfd = PixelFormatRequest(32);
    if (!SetPixelFormat(dc_, ChoosePixelFormat(dc_, &pfd), &pfd)) return;
    context_ = wglCreateContext(dc_);
    current_ = context_ && wglMakeCurrent(dc_, context_);
  }
  ~HiddenGlWindow() {
    wglMakeCurrent(nullptr, nullptr);
    if (context_) wglDeleteContext(context_);
    if (dc_) ReleaseDC(window_, dc_);
    if (window_) DestroyWindow(window_);
    UnregisterClassA("HiddenGlWindowTest", GetModuleHandleA(nullptr));
  }
  HiddenGlWindow(const HiddenGlWindow&) = delete;
  HiddenGlWindow& operator=(const HiddenGlWindow&) = delete;

  bool current() const { return current_; }
  HWND window() const { return window_; }

 private:
  HWND window_ = nullptr;
  HDC dc_ = nullptr;
  HGLRC context_ = nullptr;
  bool current_ = false;
};
