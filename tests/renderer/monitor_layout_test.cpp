#include "monitor_layout.h"

#include <gtest/gtest.h>

#include <ostream>

static std::ostream& operator<<(std::ostream& out, const ScreenRect& r) {
  return out << "(" << r.Left << "," << r.Top << ")-(" << r.Right << "," << r.Bottom << ")";
}

namespace {

const ScreenRect kPrimary = {0, 0, 1024, 768};
const MonitorPlace kPrimaryPlace = {kPrimary, true};

MonitorPlace Other(int left, int top, int right, int bottom) { return {{left, top, right, bottom}, false}; }

TEST(CoverRects, EveryMonitorButThePrimaryWhereverItLies) {
  struct Case {
    const char* layout;
    std::vector<MonitorPlace> monitors;
    std::vector<ScreenRect> covers;
  } const cases[] = {
      {"one monitor", {kPrimaryPlace}, {}},
      {"right, smaller", {kPrimaryPlace, Other(1024, 0, 1824, 600)}, {{1024, 0, 1824, 600}}},
      {"left, negative x", {Other(-1280, -100, 0, 924), kPrimaryPlace}, {{-1280, -100, 0, 924}}},
      {"above, negative y", {kPrimaryPlace, Other(0, -1080, 1920, 0)}, {{0, -1080, 1920, 0}}},
      {"below, offset", {kPrimaryPlace, Other(300, 768, 1100, 1368)}, {{300, 768, 1100, 1368}}},
      {"one each side, in the system's order",
       {Other(1024, 0, 2048, 768), kPrimaryPlace, Other(-800, 0, 0, 600)},
       {{1024, 0, 2048, 768}, {-800, 0, 0, 600}}},
      // A clone of the primary shows the cloud already: a cover would hide it.
      {"clone of the primary", {kPrimaryPlace, {kPrimary, false}}, {}},
      {"overlapping the primary", {kPrimaryPlace, Other(1000, 0, 2024, 768)}, {}},
      {"touching corner only", {kPrimaryPlace, Other(1024, 768, 2048, 1536)}, {{1024, 768, 2048, 1536}}},
      {"two heads at one place", {kPrimaryPlace, Other(1024, 0, 2048, 768), Other(1024, 0, 2048, 768)},
       {{1024, 0, 2048, 768}}},
      {"empty rectangle", {kPrimaryPlace, Other(1024, 0, 1024, 768)}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(CoverRects(c.monitors), c.covers) << c.layout;
}

TEST(PlanCoverChange, KeepsWhatStaysRemovesWhatWentAddsWhatCame) {
  const ScreenRect right = {1024, 0, 2048, 768}, left = {-800, 0, 0, 600}, above = {0, -768, 1024, 0};
  struct Case {
    const char* change;
    std::vector<ScreenRect> current, wanted;
    std::vector<std::size_t> remove;
    std::vector<ScreenRect> add;
  } const cases[] = {
      {"nothing changed", {right, left}, {left, right}, {}, {}},
      {"one to none", {right}, {}, {0}, {}},
      {"none to one", {}, {left}, {}, {left}},
      {"one of three went", {right, left, above}, {right, above}, {1}, {}},
      {"two went", {right, left, above}, {left}, {0, 2}, {}},
      {"one came beside", {right}, {right, left}, {}, {left}},
      {"moved", {right}, {left}, {0}, {left}},
      {"resized", {right}, {{1024, 0, 1824, 600}}, {0}, {{1024, 0, 1824, 600}}},
  };
  for (const Case& c : cases) {
    const CoverChange change = PlanCoverChange(c.current, c.wanted);
    EXPECT_EQ(change.Remove, c.remove) << c.change;
    EXPECT_EQ(change.Add, c.add) << c.change;
  }
}

}  // namespace
