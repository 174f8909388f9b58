// The record of the settings dialog's open-file dialog: the 76-byte form
// without the fields Windows 2000 added, wide texts in the host's language,
// no flags. Wide, so that the title and filter show in the dialog's language
// whatever the code page, and a chosen name comes back as it is.
#pragma once

#include <windows.h>

#include <commdlg.h>

#include <string>

#include "language.h"

namespace host {

class OpenFileRequest {
 public:
  static constexpr DWORD kBufferSize = 255;

  OpenFileRequest(HWND owner, HINSTANCE instance, const std::wstring& initial_folder,
                  Language language);
  OpenFileRequest(const OpenFileRequest&) = delete;
  OpenFileRequest& operator=(const OpenFileRequest&) = delete;

  OPENFILENAMEW& Record() { return record_; }
  // The chosen path, up to its first zero.
  std::wstring ChosenFile() const;

 private:
  OPENFILENAMEW record_ = {};
  std::wstring filter_;
  std::wstring initial_folder_;
  std::wstring title_;
  wchar_t file_[kBufferSize] = {};
  wchar_t file_title_[kBufferSize] = {};
};

}  // namespace host
