#include "picture_box.h"

namespace rt {

PictureBox::PictureBox(Container& parent) : ChildControl(parent) { parent.AddChild(this); }

PictureBox::~PictureBox() { DestroyContainerWindow(); }

void PictureBox::CreateIn(HWND parent_window) {
  CreateContainerWindow(L"ZentropePictureBox", Border ? WS_EX_CLIENTEDGE : 0,
                        WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | StateStyle(), L"", BoundsPixels(),
                        parent_window);
}

LRESULT PictureBox::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_SETFOCUS:
      if (GotFocus && !EventsSuppressed()) GotFocus();
      return 0;
    case WM_KILLFOCUS:
      if (LostFocus && !EventsSuppressed()) LostFocus();
      return 0;
  }
  return Container::HandleMessage(message, wparam, lparam);
}

}  // namespace rt
