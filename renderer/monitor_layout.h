// Which monitors get a black cover while the cloud runs on the primary one:
// the decision on plain rectangles, apart from the windows that carry it out
// (monitor_covers.h).
#pragma once

#include <cstddef>
#include <vector>

// A rectangle in virtual-screen pixels, right and bottom exclusive; the
// primary monitor's top left corner is 0,0 and the others may lie at
// negative coordinates.
struct ScreenRect {
  int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

bool operator==(const ScreenRect& a, const ScreenRect& b);

struct MonitorPlace {
  ScreenRect Rect;
  bool Primary = false;
};

// Every monitor but the primary, once each. A monitor that overlaps the
// primary (a clone of it) shows the cloud already and gets none: a topmost
// cover there would hide the cloud.
std::vector<ScreenRect> CoverRects(const std::vector<MonitorPlace>& monitors);

// From the covers there are to the covers there should be: a cover whose
// place is still wanted stays as it is.
struct CoverChange {
  std::vector<std::size_t> Remove;  // indices into the covers there are
  std::vector<ScreenRect> Add;
};
CoverChange PlanCoverChange(const std::vector<ScreenRect>& current, const std::vector<ScreenRect>& wanted);
