// The program's environment: its command line and folder, the screen, the
// application-wide mouse pointer, starting programs and files.
#pragma once

#include <windows.h>

#include <string>

namespace rt {

// The argument text after the program's path (leading blanks skipped).
std::wstring CommandLineText();
// The part of a whole command line that follows the program's path.
std::wstring ArgumentsOf(const std::wstring& command_line);

// The folder of the running program, without a closing backslash.
std::wstring ProgramFolder();
HINSTANCE ProgramInstance();

// Twips (1/1440 inch) per screen pixel: 15 at 96 dots per inch.
double TwipsPerPixelX();
double TwipsPerPixelY();
double ScreenWidthTwips();
double ScreenHeightTwips();

enum class MousePointer { Default, Hourglass };
// The pointer shown over every window of the program; Default lets each
// window and control choose its own.
void SetMousePointer(MousePointer pointer);
MousePointer CurrentMousePointer();

// A process handle, closed when the holder goes.
class ProcessHandle {
 public:
  ProcessHandle() = default;
  explicit ProcessHandle(HANDLE handle) : handle_(handle) {}
  ProcessHandle(ProcessHandle&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
  ProcessHandle& operator=(ProcessHandle&& other) noexcept;
  ProcessHandle(const ProcessHandle&) = delete;
  ProcessHandle& operator=(const ProcessHandle&) = delete;
  ~ProcessHandle() { Close(); }

  HANDLE Get() const { return handle_; }
  explicit operator bool() const { return handle_ != nullptr; }
  // True once the process has ended (false for an empty holder).
  bool HasEnded() const;
  void Close();

 private:
  HANDLE handle_ = nullptr;
};

// Starts a program file as a new process, with the arguments given (none by
// default), with a normal window that gets the focus; returns once the
// process exists. Fails with a FileNotFound error when it cannot be started.
ProcessHandle StartProgram(const std::wstring& path, const std::wstring& arguments = L"");

// Opens an existing file for reading and closes it again; fails with a
// FileNotFound error when that is not possible (no file, a folder, no access).
void OpenForReadingOrFail(const std::wstring& path);

}  // namespace rt
