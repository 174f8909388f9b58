// A combo box: an edit field with a drop-down list.
#pragma once

#include <string>
#include <vector>

#include "child_control.h"
#include "font.h"
#include "gdi_font.h"

namespace rt {

class ComboBox : public ChildControl {
 public:
  explicit ComboBox(Container& parent);
  ~ComboBox() override;

  // The edit field's text.
  std::wstring Text() const;
  void SetText(const std::wstring& text);
  // Appends an item to the list; the edit text stays as it is.
  void AddItem(const std::wstring& item);
  void SetFont(const Font& font);
  // What a screen reader calls the box and its edit field: the text of the
  // label beside it, which has no window a reader could find.
  void SetAccessibleName(const std::wstring& name) { accessible_name_ = name; }

  HWND ControlWindow() const override;
  void CreateIn(HWND parent_window) override;

 protected:
  void PlaceWindow(HWND window, const RECT& bounds) override;

 private:
  // Answers screen readers for the box and its edit field, the rest goes on
  // to the system's combo box.
  static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  void Subclass();

  HWND window_ = nullptr;
  HWND edit_ = nullptr;
  WNDPROC combo_proc_ = nullptr;
  WNDPROC edit_proc_ = nullptr;
  std::wstring accessible_name_;
  std::wstring text_;
  std::vector<std::wstring> items_;
  GdiFont gdi_font_;
};

}  // namespace rt
