#include "environment.h"

#include "conversions.h"
#include "errors.h"

namespace rt {

namespace {

MousePointer g_mouse_pointer = MousePointer::Default;

int LogicalPixels(int index) {
  HDC screen = GetDC(nullptr);
  const int dpi = screen ? GetDeviceCaps(screen, index) : 96;
  if (screen) ReleaseDC(nullptr, screen);
  return dpi > 0 ? dpi : 96;
}

}  // namespace

std::wstring ArgumentsOf(const std::wstring& command_line) {
  size_t i = 0;
  if (!command_line.empty() && command_line[0] == L'"') {
    // A quoted path ends at its closing quote, blank or no blank after it.
    i = command_line.find(L'"', 1);
    i = i == std::wstring::npos ? command_line.size() : i + 1;
  } else {
    while (i < command_line.size() && command_line[i] != L' ' && command_line[i] != L'\t') ++i;
  }
  while (i < command_line.size() && (command_line[i] == L' ' || command_line[i] == L'\t')) ++i;
  return command_line.substr(i);
}

std::wstring CommandLineText() { return ArgumentsOf(GetCommandLineW()); }

std::wstring ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  const size_t slash = path.find_last_of(L"\\/");
  return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

HINSTANCE ProgramInstance() { return GetModuleHandleW(nullptr); }

double TwipsPerPixelX() { return 1440.0 / LogicalPixels(LOGPIXELSX); }
double TwipsPerPixelY() { return 1440.0 / LogicalPixels(LOGPIXELSY); }
double ScreenWidthTwips() { return GetSystemMetrics(SM_CXSCREEN) * TwipsPerPixelX(); }
double ScreenHeightTwips() { return GetSystemMetrics(SM_CYSCREEN) * TwipsPerPixelY(); }

void SetMousePointer(MousePointer pointer) {
  g_mouse_pointer = pointer;
  if (pointer == MousePointer::Hourglass) {
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  } else {
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
  }
}

MousePointer CurrentMousePointer() { return g_mouse_pointer; }

ProcessHandle& ProcessHandle::operator=(ProcessHandle&& other) noexcept {
  if (this != &other) {
    Close();
    handle_ = other.handle_;
    other.handle_ = nullptr;
  }
  return *this;
}

bool ProcessHandle::HasEnded() const {
  return handle_ && WaitForSingleObject(handle_, 0) == WAIT_OBJECT_0;
}

void ProcessHandle::Close() {
  if (handle_) CloseHandle(handle_);
  handle_ = nullptr;
}

ProcessHandle StartProgram(const std::wstring& path, const std::wstring& arguments) {
  // The file is named as the program to run and quoted as the command line,
  // so blanks in the folder cannot make Windows run another file.
  std::wstring command_line = L"\"" + path + L"\"";
  if (!arguments.empty()) command_line += L" " + arguments;
  STARTUPINFOW startup = {};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process = {};
  if (path.empty() || !CreateProcessW(path.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                      nullptr, &startup, &process)) {
    throw Error(ErrorNumber::FileNotFound, "File not found");
  }
  CloseHandle(process.hThread);
  return ProcessHandle(process.hProcess);
}

void OpenForReadingOrFail(const std::wstring& path) {
  HANDLE file = path.empty() ? INVALID_HANDLE_VALUE
                             : CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw Error(ErrorNumber::FileNotFound, "File not found");
  CloseHandle(file);
}

}  // namespace rt
