#include "monitor_covers.h"

#include "input_end.h"

const char kCoverClassName[] = "Zentrope_Cover";

static BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, RECT*, LPARAM param) {
  MONITORINFO info = {};
  info.cbSize = sizeof info;
  if (GetMonitorInfoA(monitor, &info)) {
    MonitorPlace place;
    place.Rect = {info.rcMonitor.left, info.rcMonitor.top, info.rcMonitor.right, info.rcMonitor.bottom};
    place.Primary = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
    reinterpret_cast<std::vector<MonitorPlace>*>(param)->push_back(place);
  }
  return TRUE;
}

std::vector<MonitorPlace> ListMonitors() {
  std::vector<MonitorPlace> monitors;
  EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&monitors));
  return monitors;
}

static bool RegisterCoverClass(MonitorCovers& covers) {
  if (covers.ClassRegistered) return true;
  WNDCLASSA wc = {};
  // A GL window keeps its DC for its context.
  if (covers.ShowCloud) wc.style = CS_OWNDC;
  wc.lpfnWndProc = CoverWndProc;
  wc.hInstance = covers.ModuleInstance;
  // No class cursor: over a cover the cursor stays as hidden as over the cloud.
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  wc.lpszClassName = kCoverClassName;
  covers.ClassRegistered = RegisterClassA(&wc) != 0;
  return covers.ClassRegistered;
}

// A cover that cannot be made is left out: the cloud runs on all the same.
static void OpenCoverOrSkip(MonitorCovers& covers, const ScreenRect& place) {
  if (!RegisterCoverClass(covers)) return;
  HWND window = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST, kCoverClassName,
                                kCoverClassName, WS_POPUP, place.Left, place.Top, place.Right - place.Left,
                                place.Bottom - place.Top, nullptr, nullptr, covers.ModuleInstance,
                                covers.InputWindow);
  if (!window) return;
  ShowWindow(window, SW_SHOWNOACTIVATE);
  covers.Windows.push_back(window);
  covers.Places.push_back(place);
  // Where GL cannot be had the cover stays black.
  covers.Clouds.push_back(covers.ShowCloud ? OpenCoverCloud(window, place.Right - place.Left,
                                                            place.Bottom - place.Top, covers.CloudDc,
                                                            covers.CloudContext)
                                           : CoverCloud());
}

static void CloseCover(MonitorCovers& covers, std::size_t i) {
  CloseCoverCloud(covers.Clouds[i], covers.Windows[i]);
  DestroyWindow(covers.Windows[i]);
}

void PlaceMonitorCovers(MonitorCovers& covers, const std::vector<ScreenRect>& wanted) {
  const CoverChange change = PlanCoverChange(covers.Places, wanted);
  // From the back, so the indices still to come stay valid.
  for (auto i = change.Remove.rbegin(); i != change.Remove.rend(); ++i) {
    CloseCover(covers, *i);
    covers.Windows.erase(covers.Windows.begin() + *i);
    covers.Places.erase(covers.Places.begin() + *i);
    covers.Clouds.erase(covers.Clouds.begin() + *i);
  }
  for (const ScreenRect& place : change.Add) OpenCoverOrSkip(covers, place);
}

void ShowCloudOnCovers(MonitorCovers& covers, HDC cloud_dc, HGLRC cloud_context) {
  covers.ShowCloud = true;
  covers.CloudDc = cloud_dc;
  covers.CloudContext = cloud_context;
}

void CreateMonitorCovers(MonitorCovers& covers, HINSTANCE instance, HWND input_window) {
  covers.ModuleInstance = instance;
  covers.InputWindow = input_window;
  covers.Active = true;
  PlaceMonitorCovers(covers, CoverRects(ListMonitors()));
}

void UpdateMonitorCovers(MonitorCovers& covers) {
  if (covers.Active) PlaceMonitorCovers(covers, CoverRects(ListMonitors()));
}

void DestroyMonitorCovers(MonitorCovers& covers) {
  covers.Active = false;
  for (std::size_t i = 0; i < covers.Windows.size(); ++i) CloseCover(covers, i);
  covers.Windows.clear();
  covers.Places.clear();
  covers.Clouds.clear();
  // The cloud's context goes next: covers made later are black again.
  covers.ShowCloud = false;
  covers.CloudDc = nullptr;
  covers.CloudContext = nullptr;
  if (covers.ClassRegistered) {
    UnregisterClassA(kCoverClassName, covers.ModuleInstance);
    covers.ClassRegistered = false;
  }
}

LRESULT CALLBACK CoverWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    // The window the cover's input goes to, or null.
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  if (IsKeyOrMouseInput(message)) {
    // The cloud's window decides, by where the cursor stands on the screen.
    if (HWND input_window = reinterpret_cast<HWND>(GetWindowLongPtrA(window, GWLP_USERDATA)))
      SendMessageA(input_window, message, wparam, lparam);
  }
  switch (message) {
    case WM_MOUSEACTIVATE:
      // A click leaves the foreground and the keys with the cloud's window.
      return MA_NOACTIVATE;
    case WM_CLOSE:
      // A close request to any of the renderer's windows ends the run, so a
      // monitor is never left uncovered while the cloud runs.
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}
