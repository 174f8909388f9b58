// The preview form "Preview Window": a still of the point cloud inside the
// display settings' preview area, made a child of that area's window.
#pragma once

#include <windows.h>

#include <string>

#include "form.h"
#include "image.h"

namespace host {

extern const wchar_t kPreviewFormTitle[];  // "Preview Window"

class Zentrope_R : public rt::Form {
 public:
  Zentrope_R();

  // The still at its own size from the top-left corner, cut at the edges.
  rt::Image Img_Prev{*this};

 protected:
  void OnUnload(bool& cancel) override;
};

// The preview area's window of a "/p" command line: the number read from
// its fourth character on, as a 32-bit handle; null when there is none.
HWND PreviewParentOf(const std::wstring& command_line);

// Makes the form a child of the command line's window, covering it, and
// shows it. False, with the form not loaded, when the handle names no
// window or the desktop, or the form could not be put into it: nothing is
// shown then.
bool SetUpPreview(Zentrope_R& form, const std::wstring& command_line);

// The preview branch of Main: sets up the preview form for the command line
// and leaves it running, or ends the process when nothing can be shown.
void ShowPreview(const std::wstring& command_line);

}  // namespace host
