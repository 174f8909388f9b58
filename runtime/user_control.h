// A user control: a child window with a drawing surface (the persistent
// image), an ambient font from its container, focus and mouse events, and a
// per-instance property store that the form keeps for it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "child_control.h"
#include "container.h"
#include "property_bag.h"

namespace rt {

class UserControl : public Container, public ChildControl {
 public:
  explicit UserControl(Container& parent);
  ~UserControl() override;

  // The values the form stored for this instance. Given before the control's
  // window is made, they are read back through OnReadProperties; without
  // them the control starts fresh.
  void SetStoredProperties(const PropertyBag& stored) { stored_ = stored; }
  // Saves the instance's properties (OnWriteProperties) into a store. The
  // programs have no designer that saves; only tests reach this.
  void SaveProperties(PropertyBag& bag) { OnWriteProperties(bag); }
  // The property-changed notice: a designer would save the named property.
  void PropertyChanged(const std::wstring& name) { changed_.push_back(name); }
  // The notices given so far; with no designer, only tests read them.
  const std::vector<std::wstring>& ChangedProperties() const { return changed_; }

  const Font& AmbientFont() const { return Parent().GetFont(); }
  // The control's own size in twips.
  double WidthTwips() const;
  double HeightTwips() const;

  // An opaque background shows the drawing surface; a transparent one shows
  // the container through it, with the windowless controls on top.
  bool BackOpaque() const { return opaque_; }
  void SetBackOpaque(bool opaque);

  HWND ControlWindow() const override { return hWnd(); }
  void CreateIn(HWND parent_window) override;

 protected:
  virtual void OnReadProperties(const PropertyBag& /*bag*/) {}
  virtual void OnWriteProperties(PropertyBag& /*bag*/) {}
  virtual void OnGotFocus() {}
  virtual void OnLostFocus() {}

  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  bool RaisesResize() const override { return ready_; }
  void PaintBackground(HDC dc, int width, int height) const override;
  void OnWindowGone() override { ready_ = false; }

 private:
  std::optional<PropertyBag> stored_;
  std::vector<std::wstring> changed_;
  bool opaque_ = true;
  bool ready_ = false;
};

}  // namespace rt
