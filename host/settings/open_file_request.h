// The record of the settings dialog's open-file dialog: the 76-byte form
// without the fields Windows 2000 added, ANSI texts in the host's language,
// no flags.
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

  OPENFILENAMEA& Record() { return record_; }
  // The chosen path, up to its first zero.
  std::wstring ChosenFile() const;

 private:
  OPENFILENAMEA record_ = {};
  std::string filter_;
  std::string initial_folder_;
  std::string title_;
  char file_[kBufferSize] = {};
  char file_title_[kBufferSize] = {};
};

}  // namespace host
