#include "monitor_layout.h"

#include <algorithm>

bool operator==(const ScreenRect& a, const ScreenRect& b) {
  return a.Left == b.Left && a.Top == b.Top && a.Right == b.Right && a.Bottom == b.Bottom;
}

static bool IsEmpty(const ScreenRect& r) { return r.Right <= r.Left || r.Bottom <= r.Top; }

static bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

static bool Contains(const std::vector<ScreenRect>& rects, const ScreenRect& r) {
  return std::find(rects.begin(), rects.end(), r) != rects.end();
}

std::vector<ScreenRect> CoverRects(const std::vector<MonitorPlace>& monitors) {
  std::vector<ScreenRect> covers;
  for (const MonitorPlace& m : monitors) {
    if (m.Primary || IsEmpty(m.Rect) || Contains(covers, m.Rect)) continue;
    const bool clone = std::any_of(monitors.begin(), monitors.end(), [&](const MonitorPlace& p) {
      return p.Primary && Overlap(p.Rect, m.Rect);
    });
    if (!clone) covers.push_back(m.Rect);
  }
  return covers;
}

CoverChange PlanCoverChange(const std::vector<ScreenRect>& current, const std::vector<ScreenRect>& wanted) {
  CoverChange change;
  for (std::size_t i = 0; i < current.size(); ++i)
    if (!Contains(wanted, current[i])) change.Remove.push_back(i);
  for (const ScreenRect& r : wanted)
    if (!Contains(current, r)) change.Add.push_back(r);
  return change;
}
