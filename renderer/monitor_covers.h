// Black windows over every monitor but the primary while the cloud runs, so
// no other program shows there and a click there takes nothing from the
// cloud's window: never activated, never in the taskbar or Alt+Tab.
#pragma once

#include <windows.h>

#include <vector>

#include "cover_clouds.h"
#include "monitor_layout.h"

struct MonitorCovers {
  // From CreateMonitorCovers to DestroyMonitorCovers; a display change
  // outside that time (the display switch and its undoing) changes nothing.
  bool Active = false;
  HINSTANCE ModuleInstance = nullptr;
  // The cloud's window, to which the covers hand on their key and mouse
  // input; null when no such input can end the run.
  HWND InputWindow = nullptr;
  bool ClassRegistered = false;
  std::vector<HWND> Windows;
  std::vector<ScreenRect> Places;  // Places[i] is where Windows[i] lies
  // The cloud on every cover in place of black (ShowCloudOnCovers).
  bool ShowCloud = false;
  HDC CloudDc = nullptr;  // the cloud's own window's, current again after a cover's
  HGLRC CloudContext = nullptr;
  std::vector<CoverCloud> Clouds;  // Clouds[i] draws into Windows[i]; no context while black
};

extern const char kCoverClassName[];  // "Zentrope_Cover", also the title

// The monitors as the system places them now.
std::vector<MonitorPlace> ListMonitors();

// Covers made from now on show the cloud, each with a context of its own;
// cloud_dc and cloud_context are made current again after each.
void ShowCloudOnCovers(MonitorCovers& covers, HDC cloud_dc, HGLRC cloud_context);

// Sends the frame to every cover that shows the cloud, then shows it there
// right after the cloud's own window's swap (ShowFrameOnCovers), so that
// every monitor changes to the same frame at once. False when none shows it.
inline bool SendFrameToCovers(const MonitorCovers& covers, const CloudFrame& frame) {
  return SendFrameToCovers(covers.Clouds, frame, covers.CloudDc, covers.CloudContext);
}
inline void ShowFrameOnCovers(const MonitorCovers& covers) { SwapCoverBuffers(covers.Clouds); }

// Covers the monitors as they are now; with one monitor nothing is made.
// The covers hand their input on to input_window, unless it is null.
void CreateMonitorCovers(MonitorCovers& covers, HINSTANCE instance, HWND input_window);

// After a display change: covers for new monitors, none left on gone ones.
void UpdateMonitorCovers(MonitorCovers& covers);

// Makes and removes windows until there is one cover at each wanted place.
void PlaceMonitorCovers(MonitorCovers& covers, const std::vector<ScreenRect>& wanted);

// Destroys every cover and unregisters the class; safe when none was made.
// Covers made after it are black until ShowCloudOnCovers is asked again.
void DestroyMonitorCovers(MonitorCovers& covers);

LRESULT CALLBACK CoverWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
