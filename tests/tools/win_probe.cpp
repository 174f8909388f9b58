// Looks at and talks to windows inside the Wine session, for the end-to-end
// scripts. Prints key=value lines; exit code 0 on success, 1 when the
// condition was not met in time, 2 on bad usage.
//   win_probe wait-window TITLE TIMEOUT_MS   window info once it exists
//   win_probe wait-gone TITLE TIMEOUT_MS     once no such window exists
//   win_probe count TITLE                    number of top-level windows
//   win_probe post TITLE MESSAGE WPARAM LPARAM
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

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
  char class_name[256] = {};
  GetClassNameA(window, class_name, sizeof class_name);
  RECT rect = {};
  GetWindowRect(window, &rect);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  std::printf("hwnd=%lu\nclass=%s\nleft=%ld\ntop=%ld\nwidth=%ld\nheight=%ld\n",
              static_cast<unsigned long>(reinterpret_cast<ULONG_PTR>(window)), class_name,
              rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  std::printf("visible=%d\nstyle=0x%08lx\nexstyle=0x%08lx\npid=%lu\n", IsWindowVisible(window) ? 1 : 0,
              static_cast<unsigned long>(GetWindowLongA(window, GWL_STYLE)),
              static_cast<unsigned long>(GetWindowLongA(window, GWL_EXSTYLE)),
              static_cast<unsigned long>(pid));
}

int WaitFor(const char* title, DWORD timeout_ms, bool present) {
  const DWORD start = GetTickCount();
  for (;;) {
    HWND window = FindWindowA(nullptr, title);
    if ((window != nullptr) == present) {
      if (window) PrintWindow(window);
      std::printf("waited_ms=%lu\n", static_cast<unsigned long>(GetTickCount() - start));
      return 0;
    }
    if (GetTickCount() - start >= timeout_ms) return 1;
    Sleep(10);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 4 && std::strcmp(argv[1], "wait-window") == 0)
    return WaitFor(argv[2], std::strtoul(argv[3], nullptr, 0), true);
  if (argc >= 4 && std::strcmp(argv[1], "wait-gone") == 0)
    return WaitFor(argv[2], std::strtoul(argv[3], nullptr, 0), false);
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
  std::fprintf(stderr, "usage: win_probe wait-window|wait-gone|count|post ...\n");
  return 2;
}
