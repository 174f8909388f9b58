// The window that forms, picture boxes and user controls share: a drawing
// surface with a persistent image, a scale (twips or pixels), windowless
// controls painted in z order, child controls and timers.
#pragma once

#include <windows.h>

#include <vector>

#include "accessibility/accessible_window.h"
#include "font.h"
#include "gdi_scope.h"

namespace rt {

class ChildControl;
class Timer;
class Windowless;

enum class ScaleMode { Twips, Pixels };

// Mouse buttons and shift state as the mouse events pass them.
enum MouseButtons : int { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftState : int { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4 };

class Container {
 public:
  Container();
  virtual ~Container();
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;

  HWND hWnd() const { return window_; }

  // Drawing coordinates, control positions and ScaleWidth/ScaleHeight are in
  // this scale.
  void SetScaleMode(ScaleMode mode) { scale_mode_ = mode; }
  double ScaleWidth() const;   // inner width
  double ScaleHeight() const;  // inner height
  int ToPixelsX(double value) const;
  int ToPixelsY(double value) const;
  double FromPixelsX(int pixels) const;
  double FromPixelsY(int pixels) const;

  COLORREF BackColor() const { return back_colour_; }
  void SetBackColor(COLORREF colour);
  const Font& GetFont() const { return font_; }
  void SetFont(const Font& font) { font_ = font; }

  // The persistent image: what is drawn here stays when the window is
  // covered and uncovered. Windowless controls are painted over it.
  HDC hDC() const { return image_.Dc(); }
  void Cls();
  void Line(double x1, double y1, double x2, double y2, COLORREF colour);
  // Shows what has been drawn now.
  void Refresh();

  // Paints the image and the windowless controls of the given client
  // rectangle into `dc`, with the rectangle's top-left at (0, 0).
  void RenderContent(HDC dc, const RECT& area) const;

  // For the controls' constructors and destructors.
  void AddWindowless(Windowless* control);
  void RemoveWindowless(Windowless* control);
  void AddChild(ChildControl* control);
  void RemoveChild(ChildControl* control);
  void AddTimer(Timer* timer);
  void RemoveTimer(Timer* timer);
  void InvalidatePixels(const RECT& area);

  // Whether the window shows where the keyboard focus is (keyboard_cues.h):
  // its UI state, which WM_QUERYUISTATE answers, WM_UPDATEUISTATE sets and
  // hands on to the child windows, and WM_CHANGEUISTATE asks the top-level
  // window to change.
  bool ShowsFocusCues() const { return !(ui_state_ & UISF_HIDEFOCUS); }

  // What a screen reader is told of this window (see AccessibleWindow).
  std::function<AccessibleTree()>& AccessibleContent() { return accessible_.Describe; }
  // The focus has moved among the windowless parts; readers are told soon.
  void AccessibleFocusMoved() { accessible_.FocusMoved(window_); }

 protected:
  // Mouse events with the position in this container's scale.
  virtual void OnMouseDown(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
  virtual void OnMouseMove(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
  virtual void OnMouseUp(int /*button*/, int /*shift*/, double /*x*/, double /*y*/) {}
  // The inner size has changed (see RaisesResize).
  virtual void OnResize() {}

  // Whether a change of the window's size raises OnResize yet.
  virtual bool RaisesResize() const { return true; }
  // True while no event of this window may run (the process is ending).
  bool EventsSuppressed() const;
  // Paints what lies under the windowless controls into a back buffer of
  // the client size: the persistent image, by default.
  virtual void PaintBackground(HDC dc, int width, int height) const;

  virtual LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);

  // Creates the window of the container with its child controls, starts its
  // timers. The class is registered on first use.
  bool CreateContainerWindow(const wchar_t* class_name, DWORD ex_style, DWORD style, const std::wstring& title,
                             const RECT& bounds, HWND parent);
  void DestroyContainerWindow();
  // Called when the window has gone (destroyed by us or with its parent).
  virtual void OnWindowGone() {}

  // Raises OnResize unless the size is the one last reported.
  void RaiseResizeIfChanged();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Paint();
  void GrowImage(int width, int height);
  void ReleaseImage();
  void HandleMouse(UINT message, WPARAM wparam, LPARAM lparam);
  bool HandleSetCursor(LPARAM lparam);
  void UpdateUiState(WPARAM wparam);
  void ChangeUiState(WPARAM wparam);
  Windowless* WindowlessAt(POINT point) const;
  void InvalidateImage();

  HWND window_ = nullptr;
  ScaleMode scale_mode_ = ScaleMode::Twips;
  COLORREF back_colour_;
  Font font_;
  GdiScope image_{nullptr};  // the persistent image: a memory DC and its bitmap
  SIZE image_size_ = {0, 0};
  SIZE reported_size_ = {-1, -1};
  std::vector<Windowless*> windowless_;  // back to front
  std::vector<ChildControl*> children_;
  std::vector<Timer*> timers_;
  Windowless* mouse_target_ = nullptr;  // the control that got the press
  bool mouse_on_self_ = false;          // the press went to the container
  DWORD ui_state_ = 0;                  // UISF_HIDE... bits
  AccessibleWindow accessible_;
};

}  // namespace rt
