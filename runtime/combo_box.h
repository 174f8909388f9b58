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

  HWND ControlWindow() const override;
  void CreateIn(HWND parent_window) override;

 protected:
  void PlaceWindow(HWND window, const RECT& bounds) override;

 private:
  HWND window_ = nullptr;
  std::wstring text_;
  std::vector<std::wstring> items_;
  GdiFont gdi_font_;
};

}  // namespace rt
