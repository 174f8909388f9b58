// Black windows over every monitor but the primary while the cloud runs, so
// no other program shows there and a click there takes nothing from the
// cloud's window: never activated, never in the taskbar or Alt+Tab.
#pragma once

#include <windows.h>

#include <vector>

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
};

extern const char kCoverClassName[];  // "Zentrope_Cover", also the title

// The monitors as the system places them now.
std::vector<MonitorPlace> ListMonitors();

// Covers the monitors as they are now; with one monitor nothing is made.
// The covers hand their input on to input_window, unless it is null.
void CreateMonitorCovers(MonitorCovers& covers, HINSTANCE instance, HWND input_window);

// After a display change: covers for new monitors, none left on gone ones.
void UpdateMonitorCovers(MonitorCovers& covers);

// Makes and removes windows until there is one cover at each wanted place.
void PlaceMonitorCovers(MonitorCovers& covers, const std::vector<ScreenRect>& wanted);

// Destroys every cover and unregisters the class; safe when none was made.
void DestroyMonitorCovers(MonitorCovers& covers);

LRESULT CALLBACK CoverWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
