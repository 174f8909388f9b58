// A top-level form: loaded hidden with its controls, shown modally or not,
// unloaded through its query-unload and unload events.
#pragma once

#include <string>

#include "container.h"

namespace rt {

enum class BorderStyle { None, FixedSingle };

// Why a form is being unloaded, as its query-unload event is told.
enum class UnloadMode { ControlMenu = 0, Code = 1, WindowsSession = 2 };

class Form : public Container {
 public:
  explicit Form(std::wstring caption);
  ~Form() override;

  // Design-time settings; they take effect when the form is loaded.
  BorderStyle Border = BorderStyle::FixedSingle;
  bool ControlBox = true;
  bool MinButton = true;
  bool MaxButton = true;
  bool ShowInTaskbar = true;
  HICON Icon = nullptr;

  const std::wstring& Caption() const { return caption_; }
  void SetCaption(const std::wstring& caption);

  // Creates the window and its controls hidden, starts the enabled timers,
  // then runs the load event. An error in the load event goes to the caller;
  // the form stays loaded. Loading a loaded form does nothing.
  void Load();
  // Loads the form if needed and shows it. Shown modally, the call returns
  // once the form has been unloaded or hidden.
  void Show(bool modal = false);
  // Runs the query-unload event, then the unload event (either may cancel),
  // then destroys the window. Unloading a form that is not loaded does nothing.
  void Unload(UnloadMode mode = UnloadMode::Code);
  // Destroys the window without any event (the process is ending).
  void DestroyWithoutEvents();
  bool Loaded() const { return loaded_; }

  // Hands a key press in a loaded form or one of its controls to that form's
  // OnKeyPreview first, unless the control asks for the key itself (a combo
  // box with its list open wants Escape). True when the form took the key;
  // every message loop asks before it dispatches.
  static bool PreviewKey(const MSG& message);

  // Outer position and size in twips.
  void Move(double left, double top, double width, double height);
  void SetClientSizeTwips(double width, double height);
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;

 protected:
  virtual void OnLoad() {}
  virtual void OnQueryUnload(bool& /*cancel*/, UnloadMode /*mode*/) {}
  virtual void OnUnload(bool& /*cancel*/) {}
  // A key pressed while the form or one of its controls has the focus
  // (`repeated`: held down since the last press); true when the form
  // handled it and the control is not to see it.
  virtual bool OnKeyPreview(int /*key_code*/, bool /*repeated*/) { return false; }
  // The form's window became the active window or stopped being it. On
  // activation the focus is already on the form's own window.
  virtual void OnActivate(bool /*active*/) {}

  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  bool RaisesResize() const override { return shown_; }
  void OnWindowGone() override;

 private:
  DWORD Style() const;
  DWORD ExStyle() const;
  RECT OuterTwipsToPixels() const;
  // The window's outer rectangle in pixels, in its parent's client area when
  // it is a child window.
  RECT PlacedPixels() const;
  // Leaves the list of loaded forms, once.
  void MarkUnloaded();

  std::wstring caption_;
  RECT bounds_twips_ = {0, 0, 4800, 3600};  // left, top, right, bottom
  bool loaded_ = false;
  bool shown_ = false;
  bool unloading_ = false;
};

}  // namespace rt
