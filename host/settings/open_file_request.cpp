#include "open_file_request.h"

namespace host {

OpenFileRequest::OpenFileRequest(HWND owner, HINSTANCE instance, const std::wstring& initial_folder,
                                 Language language)
    : initial_folder_(initial_folder), title_(TextOf(Text::FileDialogTitle, language)) {
  // One pair of name and pattern, each ending in a zero, and a zero to end the list.
  filter_ = TextOf(Text::FileFilterName, language);
  filter_ += L'\0';
  filter_ += L"*.MP3;*.WAV";
  filter_ += L'\0';
  filter_ += L'\0';

  record_.lStructSize = OPENFILENAME_SIZE_VERSION_400W;
  record_.hwndOwner = owner;
  record_.hInstance = instance;
  record_.lpstrFilter = filter_.c_str();
  record_.lpstrFile = file_;
  record_.nMaxFile = kBufferSize;
  record_.lpstrFileTitle = file_title_;
  record_.nMaxFileTitle = kBufferSize;
  record_.lpstrInitialDir = initial_folder_.c_str();
  record_.lpstrTitle = title_.c_str();
  record_.Flags = 0;
}

std::wstring OpenFileRequest::ChosenFile() const {
  const std::wstring chosen(file_, kBufferSize);
  return chosen.substr(0, chosen.find(L'\0'));
}

}  // namespace host
