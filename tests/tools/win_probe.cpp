// Looks at and talks to windows inside the Wine session, for the end-to-end
// scripts. Prints key=value lines; exit code 0 on success, 1 when the
// condition was not met in time, 2 on bad usage.
//   win_probe wait-window TITLE TIMEOUT_MS   window info once it exists
//   win_probe wait-gone TITLE TIMEOUT_MS     once no such window exists
//   win_probe wait-class CLASS TIMEOUT_MS    window info once a top-level
//                                            window of that class exists
//   win_probe wait-class-gone CLASS TIMEOUT_MS
//   win_probe count TITLE                    number of top-level windows
//   win_probe post TITLE MESSAGE WPARAM LPARAM
//   win_probe hold-window TITLE              makes a top-level window with
//                                            that title, prints its info and
//                                            keeps it until closed or killed
//   win_probe hold-areas W H [W H ...]       makes a borderless top-level
//                                            window with borderless child
//                                            areas of those sizes side by
//                                            side, prints areaN=HWND for each
//                                            and ready=1, keeps them until
//                                            killed; an area closes on WM_CLOSE
//   win_probe wait-child HWND TIMEOUT_MS     info of the window's first child
//                                            once it has one
//   win_probe info HWND                      info of a window
//   win_probe texts HWND                     textN=ID,VISIBLE,HEX for each
//                                            window inside it, its control
//                                            id, 1 when shown, and its text
//                                            as UTF-8 in hex
//   win_probe post-to HWND MESSAGE WPARAM LPARAM
//   win_probe monitors                       monitors=N, then monitorI=L,T,R,B
//                                            and primaryI=0|1 for each
//   win_probe hold-rect TITLE L T W H        makes a plain, bright magenta,
//                                            borderless window of another
//                                            program at that rectangle, prints
//                                            its info and keeps it until killed
//   win_probe foreground                     info of the foreground window
//   win_probe set-item-text HWND ID HEX      sets the text of the window's
//                                            control of that id to the
//                                            UTF-8 text given in hex, as a
//                                            paste would
//   win_probe COMMAND ... --then COMMAND ...  one after the other, each
//                                            output followed by rc=N
//   win_probe focus TITLE                    the keyboard focus and the caret
//                                            of the thread of a top-level
//                                            window, placed in its client
//                                            area (GetGUIThreadInfo)
//   win_probe display-mode W H BITS          switches the display for a
//                                            moment (CDS_FULLSCREEN), which
//                                            makes the system read the
//                                            monitors again and tell every
//                                            window; prints result=N
//   win_probe run TIMEOUT_MS PROGRAM [ARG...] runs a program; prints
//                                            loaded=0|1, loaded_ms=N (until
//                                            the system has loaded it),
//                                            ran_ms=N (from then to its end)
//                                            and exit_code=N; 1, ending it,
//                                            when it runs on past TIMEOUT_MS
//                                            after its load, or its load
//                                            takes longer than 120 s
//   win_probe exit-code-of PROGRAM [ARG...]  runs a program to its end;
//                                            exits with its exit code
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct CountRequest {
  const char* title;
  int count;
};

BOOL CALLBACK CountByTitle(HWND window, LPARAM param) {
  auto* request = reinterpret_cast<CountRequest*>(param);
  char title[256] = {};
  GetWindowTextA(window, title, sizeof title);
  if (std::strcmp(title, request->title) == 0) ++request->count;
  return TRUE;
}

void PrintWindow(HWND window) {
  // NOTE: visibility first: a program that places its window and then shows
  // it may do both between two of these reads, and a window read as shown
  // must be read where it was shown.
  const bool visible = IsWindowVisible(window) != FALSE;
  char class_name[256] = {};
  GetClassNameA(window, class_name, sizeof class_name);
  RECT rect = {};
  GetWindowRect(window, &rect);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  std::printf("hwnd=%lu\nclass=%s\nleft=%ld\ntop=%ld\nwidth=%ld\nheight=%ld\n",
              static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(window)), class_name,
              rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  std::printf("visible=%d\nstyle=0x%08lx\nexstyle=0x%08lx\npid=%lu\n", visible ? 1 : 0,
              static_cast<unsigned long>(GetWindowLongA(window, GWL_STYLE)),
              static_cast<unsigned long>(GetWindowLongA(window, GWL_EXSTYLE)),
              static_cast<unsigned long>(pid));
  // The client area on the screen, where a window's own drawing starts.
  RECT client = {};
  GetClientRect(window, &client);
  POINT origin = {0, 0};
  ClientToScreen(window, &origin);
  std::printf("client_left=%ld\nclient_top=%ld\nclient_width=%ld\nclient_height=%ld\n", origin.x, origin.y,
              client.right, client.bottom);
  // The title as UTF-8 in hex, whatever the ANSI code page.
  wchar_t title[256] = {};
  GetWindowTextW(window, title, 256);
  char utf8[1024] = {};
  WideCharToMultiByte(CP_UTF8, 0, title, -1, utf8, sizeof utf8, nullptr, nullptr);
  std::printf("title_utf8_hex=");
  for (const char* c = utf8; *c; ++c) std::printf("%02x", static_cast<unsigned char>(*c));
  std::printf("\n");
  std::printf("parent=%lu\n", static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(GetParent(window))));
}

HWND HandleArg(const char* text) {
  return reinterpret_cast<HWND>(static_cast<ULONG_PTR>(std::strtoul(text, nullptr, 0)));
}

int WaitFor(const char* class_name, const char* title, DWORD timeout_ms, bool present) {
  const DWORD start = GetTickCount();
  for (;;) {
    HWND window = FindWindowA(class_name, title);
    if ((window != nullptr) == present) {
      if (window) PrintWindow(window);
      std::printf("waited_ms=%lu\n", static_cast<unsigned long>(GetTickCount() - start));
      return 0;
    }
    if (GetTickCount() - start >= timeout_ms) return 1;
    Sleep(10);
  }
}

LRESULT CALLBACK HoldProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcA(window, message, wparam, lparam);
}

// Prints a held window and keeps it until it is destroyed; 1 when it never came.
int PrintAndHold(HWND window) {
  if (!window) return 1;
  PrintWindow(window);
  std::fflush(stdout);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  return 0;
}

int HoldWindow(const char* title) {
  WNDCLASSA window_class = {};
  window_class.lpfnWndProc = HoldProc;
  window_class.hInstance = GetModuleHandleA(nullptr);
  window_class.lpszClassName = "WinProbeHold";
  RegisterClassA(&window_class);
  HWND window = CreateWindowExA(0, window_class.lpszClassName, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20,
                                200, 150, nullptr, nullptr, window_class.hInstance, nullptr);
  return PrintAndHold(window);
}

const char kAreaClass[] = "WinProbeArea";

// A stand-in for the display settings' preview area: black, no border.
int HoldAreas(int count, char** sizes) {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  WNDCLASSA window_class = {};
  window_class.lpfnWndProc = HoldProc;
  window_class.hInstance = instance;
  window_class.lpszClassName = "WinProbeAreas";
  RegisterClassA(&window_class);
  window_class.lpfnWndProc = DefWindowProcA;
  window_class.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  window_class.lpszClassName = kAreaClass;
  RegisterClassA(&window_class);
  int total_width = 10, max_height = 0;
  for (int i = 0; i < count; ++i) {
    total_width += std::atoi(sizes[2 * i]) + 10;
    if (std::atoi(sizes[2 * i + 1]) > max_height) max_height = std::atoi(sizes[2 * i + 1]);
  }
  HWND holder = CreateWindowExA(WS_EX_TOOLWINDOW, "WinProbeAreas", "win_probe areas", WS_POPUP | WS_VISIBLE,
                                0, 0, total_width, max_height + 20, nullptr, nullptr, instance, nullptr);
  if (!holder) return 1;
  int left = 10;
  for (int i = 0; i < count; ++i) {
    const int width = std::atoi(sizes[2 * i]), height = std::atoi(sizes[2 * i + 1]);
    HWND area = CreateWindowExA(0, kAreaClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, left, 10, width,
                                height, holder, nullptr, instance, nullptr);
    if (!area) return 1;
    std::printf("area%d=%lu\n", i, static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(area)));
    left += width + 10;
  }
  std::printf("ready=1\n");
  std::fflush(stdout);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  return 0;
}

BOOL CALLBACK PrintText(HWND window, LPARAM param) {
  int* index = reinterpret_cast<int*>(param);
  wchar_t text[512] = {};
  GetWindowTextW(window, text, 512);
  char utf8[2048] = {};
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8, sizeof utf8, nullptr, nullptr);
  std::printf("text%d=%d,%d,", *index, GetDlgCtrlID(window), IsWindowVisible(window) ? 1 : 0);
  for (const char* c = utf8; *c; ++c) std::printf("%02x", static_cast<unsigned char>(*c));
  std::printf("\n");
  ++*index;
  return TRUE;
}

int PrintTexts(HWND parent) {
  if (!IsWindow(parent)) return 1;
  int index = 0;
  EnumChildWindows(parent, PrintText, reinterpret_cast<LPARAM>(&index));
  return 0;
}

int WaitChild(HWND parent, DWORD timeout_ms) {
  const DWORD start = GetTickCount();
  for (;;) {
    if (!IsWindow(parent)) return 1;
    if (HWND child = GetWindow(parent, GW_CHILD)) {
      PrintWindow(child);
      std::printf("waited_ms=%lu\n", static_cast<unsigned long>(GetTickCount() - start));
      return 0;
    }
    if (GetTickCount() - start >= timeout_ms) return 1;
    Sleep(10);
  }
}

BOOL CALLBACK PrintMonitor(HMONITOR monitor, HDC, RECT*, LPARAM param) {
  int* index = reinterpret_cast<int*>(param);
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  if (!GetMonitorInfoA(monitor, &info)) return TRUE;
  std::printf("monitor%d=%ld,%ld,%ld,%ld\nprimary%d=%d\n", *index, info.rcMonitor.left, info.rcMonitor.top,
              info.rcMonitor.right, info.rcMonitor.bottom, *index, (info.dwFlags & MONITORINFOF_PRIMARY) ? 1 : 0);
  ++*index;
  return TRUE;
}

int PrintMonitors() {
  int count = 0;
  EnumDisplayMonitors(nullptr, nullptr, PrintMonitor, reinterpret_cast<LPARAM>(&count));
  std::printf("monitors=%d\ncmonitors=%d\n", count, GetSystemMetrics(SM_CMONITORS));
  return 0;
}

// Another program's window, in a colour the saver never shows in bulk.
int HoldRect(const char* title, int left, int top, int width, int height) {
  WNDCLASSA window_class = {};
  window_class.lpfnWndProc = HoldProc;
  window_class.hInstance = GetModuleHandleA(nullptr);
  window_class.hbrBackground = CreateSolidBrush(RGB(255, 0, 255));
  window_class.lpszClassName = "WinProbeRect";
  RegisterClassA(&window_class);
  HWND window = CreateWindowExA(0, window_class.lpszClassName, title, WS_POPUP | WS_VISIBLE, left, top, width,
                                height, nullptr, nullptr, window_class.hInstance, nullptr);
  return PrintAndHold(window);
}

// Runs a program under the debugging calls, which tell when the system has
// loaded it and its DLLs (the loader's first breakpoint) and when it ends.
// NOTE: under Wine that loading takes about 0.1 s on a quiet machine and up
// to a minute on a starved one; what comes after it is the program's own,
// so the time limit starts there, and the load has a generous limit apart.
const DWORD kLoadLimitMs = 120000;

// The program's path between quotes, then its arguments as they are.
std::string CommandLineOf(int argc, char** argv) {
  std::string command_line = std::string("\"") + argv[0] + "\"";
  for (int i = 1; i < argc; ++i) command_line += std::string(" ") + argv[i];
  return command_line;
}

int RunTimed(DWORD timeout_ms, int argc, char** argv) {
  std::string command_line = CommandLineOf(argc, argv);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, &command_line[0], nullptr, nullptr, FALSE, DEBUG_ONLY_THIS_PROCESS, nullptr,
                      nullptr, &startup, &process)) {
    std::printf("error=%lu\n", static_cast<unsigned long>(GetLastError()));
    return 2;
  }
  CloseHandle(process.hThread);
  const DWORD created = GetTickCount();
  DWORD loaded = created;
  bool seen_breakpoint = false, ended = false;
  DWORD exit_code = 0;
  while (!ended) {
    // Until the first breakpoint the load's limit, then the program's.
    const DWORD since = seen_breakpoint ? loaded : created;
    const DWORD limit = seen_breakpoint ? timeout_ms : kLoadLimitMs;
    const DWORD waited = GetTickCount() - since;
    DEBUG_EVENT event = {};
    if (waited >= limit || !WaitForDebugEvent(&event, limit - waited)) break;
    DWORD continue_status = DBG_CONTINUE;
    switch (event.dwDebugEventCode) {
      case CREATE_PROCESS_DEBUG_EVENT:
        if (event.u.CreateProcessInfo.hFile) CloseHandle(event.u.CreateProcessInfo.hFile);
        break;
      case LOAD_DLL_DEBUG_EVENT:
        if (event.u.LoadDll.hFile) CloseHandle(event.u.LoadDll.hFile);
        break;
      case EXCEPTION_DEBUG_EVENT:
        if (!seen_breakpoint && event.u.Exception.ExceptionRecord.ExceptionCode == EXCEPTION_BREAKPOINT) {
          seen_breakpoint = true;
          loaded = GetTickCount();
        } else {
          // The program's own exceptions go to its own handlers.
          continue_status = DBG_EXCEPTION_NOT_HANDLED;
        }
        break;
      case EXIT_PROCESS_DEBUG_EVENT:
        exit_code = event.u.ExitProcess.dwExitCode;
        ended = true;
        break;
    }
    ContinueDebugEvent(event.dwProcessId, event.dwThreadId, continue_status);
  }
  const DWORD now = GetTickCount();
  std::printf("loaded=%d\nloaded_ms=%lu\nran_ms=%lu\n", seen_breakpoint ? 1 : 0,
              static_cast<unsigned long>((seen_breakpoint ? loaded : now) - created),
              static_cast<unsigned long>(seen_breakpoint ? now - loaded : 0));
  CloseHandle(process.hProcess);
  // A program still running when this probe ends is ended with it.
  if (!ended) return 1;
  std::printf("exit_code=%lu\n", static_cast<unsigned long>(exit_code));
  return 0;
}

// Runs a program to its end and exits with the exit code Windows reports
// for it. NOTE: the wine server kills (SIGKILL) a process whose Unix side is
// still tearing down about 1 s after it ended; on a starved machine a
// program that ended with 0 then shows -9 to Linux, while Windows, and so
// this probe, report the code the program ended with.
int RunForExitCode(int argc, char** argv) {
  std::string command_line = CommandLineOf(argc, argv);
  STARTUPINFOA startup = {};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process = {};
  if (!CreateProcessA(nullptr, &command_line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process)) {
    std::fprintf(stderr, "error=%lu\n", static_cast<unsigned long>(GetLastError()));
    return 255;
  }
  CloseHandle(process.hThread);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD exit_code = 255;
  GetExitCodeProcess(process.hProcess, &exit_code);
  CloseHandle(process.hProcess);
  return static_cast<int>(exit_code);
}

// Text that a command line could not carry whatever the code page: UTF-8 in
// hex, two digits a byte.
int SetItemText(const char* window, const char* id, const char* hex) {
  std::string utf8;
  for (const char* p = hex; p[0] && p[1]; p += 2) {
    utf8 += static_cast<char>(std::strtoul(std::string(p, 2).c_str(), nullptr, 16));
  }
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
  std::wstring text(length, L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, text.data(), length);
  const HWND item = GetDlgItem(HandleArg(window), static_cast<int>(std::strtol(id, nullptr, 0)));
  return item && SendMessageW(item, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str())) ? 0 : 1;
}

// A window's class as "NAME=class", or "NAME=" for none.
void PrintClass(const char* name, HWND window) {
  char class_name[256] = {};
  if (window) GetClassNameA(window, class_name, sizeof class_name);
  std::printf("%s=%s\n", name, class_name);
}

// The focus of the window's thread: the focused window, its class and its
// parent's, and its rectangle in the window's client area; the caret's
// window and rectangle the same way (caret=0 when the thread has none).
int PrintFocus(const char* title) {
  HWND window = FindWindowA(nullptr, title);
  if (!window) return 1;
  GUITHREADINFO info = {};
  info.cbSize = sizeof info;
  if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)) return 1;
  std::printf("focus=%lu\n", static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(info.hwndFocus)));
  PrintClass("focus_class", info.hwndFocus);
  PrintClass("focus_parent_class", info.hwndFocus ? GetParent(info.hwndFocus) : nullptr);
  RECT focus = {};
  if (info.hwndFocus) {
    GetWindowRect(info.hwndFocus, &focus);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&focus), 2);
  }
  std::printf("focus_x=%ld\nfocus_y=%ld\nfocus_width=%ld\nfocus_height=%ld\n", focus.left, focus.top,
              focus.right - focus.left, focus.bottom - focus.top);
  RECT caret = info.rcCaret;
  if (info.hwndCaret) MapWindowPoints(info.hwndCaret, window, reinterpret_cast<POINT*>(&caret), 2);
  std::printf("caret=%lu\ncaret_x=%ld\ncaret_y=%ld\ncaret_width=%ld\ncaret_height=%ld\n",
              static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(info.hwndCaret)), caret.left, caret.top,
              caret.right - caret.left, caret.bottom - caret.top);
  return 0;
}

int Command(int argc, char** argv) {
  if (argc >= 4 && std::strcmp(argv[1], "wait-window") == 0)
    return WaitFor(nullptr, argv[2], std::strtoul(argv[3], nullptr, 0), true);
  if (argc >= 4 && std::strcmp(argv[1], "wait-gone") == 0)
    return WaitFor(nullptr, argv[2], std::strtoul(argv[3], nullptr, 0), false);
  if (argc >= 4 && std::strcmp(argv[1], "wait-class") == 0)
    return WaitFor(argv[2], nullptr, std::strtoul(argv[3], nullptr, 0), true);
  if (argc >= 4 && std::strcmp(argv[1], "wait-class-gone") == 0)
    return WaitFor(argv[2], nullptr, std::strtoul(argv[3], nullptr, 0), false);
  if (argc >= 3 && std::strcmp(argv[1], "count") == 0) {
    CountRequest request = {argv[2], 0};
    EnumWindows(CountByTitle, reinterpret_cast<LPARAM>(&request));
    std::printf("count=%d\n", request.count);
    return 0;
  }
  if (argc >= 6 && std::strcmp(argv[1], "post") == 0) {
    HWND window = FindWindowA(nullptr, argv[2]);
    if (!window) return 1;
    const BOOL posted = PostMessageA(window, std::strtoul(argv[3], nullptr, 0),
                                     std::strtoul(argv[4], nullptr, 0), std::strtol(argv[5], nullptr, 0));
    return posted ? 0 : 1;
  }
  if (argc >= 3 && std::strcmp(argv[1], "hold-window") == 0) return HoldWindow(argv[2]);
  if (argc >= 4 && argc % 2 == 0 && std::strcmp(argv[1], "hold-areas") == 0) return HoldAreas((argc - 2) / 2, argv + 2);
  if (argc >= 4 && std::strcmp(argv[1], "wait-child") == 0)
    return WaitChild(HandleArg(argv[2]), std::strtoul(argv[3], nullptr, 0));
  if (argc >= 3 && std::strcmp(argv[1], "texts") == 0) return PrintTexts(HandleArg(argv[2]));
  if (argc >= 3 && std::strcmp(argv[1], "info") == 0) {
    HWND window = HandleArg(argv[2]);
    if (!IsWindow(window)) return 1;
    PrintWindow(window);
    return 0;
  }
  if (argc >= 2 && std::strcmp(argv[1], "desktop") == 0) {
    std::printf("handle=%lu\n", static_cast<unsigned long>(reinterpret_cast<uintptr_t>(GetDesktopWindow())));
    return 0;
  }
  if (argc >= 6 && std::strcmp(argv[1], "post-to") == 0) {
    const BOOL posted = PostMessageA(HandleArg(argv[2]), std::strtoul(argv[3], nullptr, 0),
                                     std::strtoul(argv[4], nullptr, 0), std::strtol(argv[5], nullptr, 0));
    return posted ? 0 : 1;
  }
  if (argc >= 2 && std::strcmp(argv[1], "monitors") == 0) return PrintMonitors();
  if (argc >= 7 && std::strcmp(argv[1], "hold-rect") == 0)
    return HoldRect(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
  if (argc >= 5 && std::strcmp(argv[1], "display-mode") == 0) {
    DEVMODEA mode = {};
    mode.dmSize = sizeof mode;
    mode.dmPelsWidth = std::atoi(argv[2]);
    mode.dmPelsHeight = std::atoi(argv[3]);
    mode.dmBitsPerPel = std::atoi(argv[4]);
    mode.dmFields = DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT;
    const LONG result = ChangeDisplaySettingsA(&mode, CDS_FULLSCREEN);
    std::printf("result=%ld\n", static_cast<long>(result));
    return result == DISP_CHANGE_SUCCESSFUL ? 0 : 1;
  }
  if (argc >= 5 && std::strcmp(argv[1], "set-item-text") == 0) return SetItemText(argv[2], argv[3], argv[4]);
  if (argc >= 2 && std::strcmp(argv[1], "foreground") == 0) {
    HWND window = GetForegroundWindow();
    if (!window) return 1;
    PrintWindow(window);
    return 0;
  }
  if (argc >= 4 && std::strcmp(argv[1], "run") == 0)
    return RunTimed(std::strtoul(argv[2], nullptr, 0), argc - 3, argv + 3);
  if (argc >= 3 && std::strcmp(argv[1], "focus") == 0) return PrintFocus(argv[2]);
  if (argc >= 3 && std::strcmp(argv[1], "exit-code-of") == 0) return RunForExitCode(argc - 2, argv + 2);
  std::fprintf(stderr, "usage: win_probe wait-window|wait-gone|wait-class|wait-class-gone|count|post|hold-window|"
               "hold-areas|wait-child|info|desktop|post-to|monitors|hold-rect|foreground|display-mode|run|set-item-text|"
               "focus|exit-code-of ... [--then COMMAND ...]\n");
  return 2;
}

// Questions from standard input, one a line with its arguments split by
// tabs, in UTF-8; each answer ends with served_rc=N. A test asks hundreds,
// and each process that Wine starts costs about a tenth of a second of CPU.
int Serve() {
  std::string line;
  for (int c; (c = std::getchar()) != EOF;) {
    if (c != '\n') {
      line += static_cast<char>(c);
      continue;
    }
    // As the run time hands a command line to main: in the ANSI code page.
    std::vector<std::string> args = {"win_probe"};
    for (size_t start = 0; start <= line.size();) {
      const size_t end = std::min(line.find('\t', start), line.size());
      const std::string utf8 = line.substr(start, end - start);
      std::wstring wide(utf8.size() + 1, L'\0');
      wide.resize(MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, &wide[0], static_cast<int>(wide.size())));
      std::string ansi(wide.size() * 2 + 1, '\0');
      ansi.resize(WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, &ansi[0], static_cast<int>(ansi.size()),
                                      nullptr, nullptr));
      args.push_back(ansi.c_str());
      start = end + 1;
    }
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(&arg[0]);
    std::printf("served_rc=%d\n", Command(static_cast<int>(argv.size()), argv.data()));
    std::fflush(stdout);
    line.clear();
  }
  return 0;
}

}  // namespace

// Several commands in one call, each ending with rc=N, where starting a
// process is slow (inside a virtual desktop, through a shell); the exit code
// is the last command's.
int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "serve") == 0) return Serve();
  std::vector<char*> command = {argv[0]};
  int rc = 0;
  bool several = false;
  for (int i = 1; i <= argc; ++i) {
    if (i < argc && std::strcmp(argv[i], "--then") != 0) {
      command.push_back(argv[i]);
      continue;
    }
    several = several || i < argc;
    rc = Command(static_cast<int>(command.size()), command.data());
    if (several) std::printf("rc=%d\n", rc);
    std::fflush(stdout);
    command.resize(1);
  }
  return rc;
}
