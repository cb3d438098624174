// Where a saved box goes on the monitors there are now: where it was while
// its monitor is there; else at the same relative place on the nearest
// monitor, inside its work area.
#include "core/layouts/layout_place.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct PlaceCase {
  const char* name;
  winsys::Rect saved;
  std::vector<winsys::Rect> screens;
  std::vector<winsys::Monitor> monitors;
  winsys::Rect expected;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class PlaceOnMonitorsTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceOnMonitorsTest, GivesTheBox) {
  const PlaceCase& c = GetParam();
  EXPECT_EQ(layouts::PlaceOnMonitors(c.saved, c.screens, c.monitors),
            c.expected);
}

constexpr winsys::Rect kLeft{0, 0, 1280, 1024};
constexpr winsys::Rect kRight{1280, 0, 3200, 1080};
const winsys::Monitor kLeftMonitor{kLeft, {0, 0, 1280, 984}};
const winsys::Monitor kRightMonitor{kRight, {1280, 0, 3200, 1040}};

INSTANTIATE_TEST_SUITE_P(
    Monitors, PlaceOnMonitorsTest,
    ::testing::Values(
        PlaceCase{"ItsMonitorIsThere",
                  {1300, 20, 2100, 620},
                  {kLeft, kRight},
                  {kLeftMonitor, kRightMonitor},
                  {1300, 20, 2100, 620}},
        // Even partly off its monitor, as the user left it.
        PlaceCase{"PartlyOffItsMonitor",
                  {-100, 900, 700, 1500},
                  {kLeft},
                  {kLeftMonitor},
                  {-100, 900, 700, 1500}},
        // The right monitor unplugged: its window goes to the left one, at
        // the same fraction of the monitor (20/1920 and 20/1080 of it).
        PlaceCase{"ItsMonitorUnplugged",
                  {1280 + 960, 540, 1280 + 960 + 400, 540 + 300},
                  {kLeft, kRight},
                  {kLeftMonitor},
                  {640, 512, 1040, 812}},
        // Too large for the monitor it goes to: its work area's size at
        // most, its title bar at the work area's top.
        PlaceCase{"LargerThanTheWorkArea",
                  {1300, 10, 3100, 1070},
                  {kLeft, kRight},
                  {kLeftMonitor},
                  {0, 0, 1280, 984}},
        // Near the edge of a larger monitor: kept inside the work area.
        PlaceCase{"KeptInsideTheWorkArea",
                  {3000, 1000, 3190, 1078},
                  {kLeft, kRight},
                  {kLeftMonitor},
                  {1090, 906, 1280, 984}},
        // The resolution changed: the same monitor, smaller.
        PlaceCase{"ResolutionChanged",
                  {640, 512, 1040, 812},
                  {kLeft},
                  {{{0, 0, 1024, 768}, {0, 0, 1024, 740}}},
                  {512, 384, 912, 684}},
        // A monitor added: where the saved one still is, nothing moves.
        PlaceCase{"AMonitorAdded",
                  {10, 10, 110, 110},
                  {kLeft},
                  {kRightMonitor, kLeftMonitor},
                  {10, 10, 110, 110}},
        // Of two monitors there, the nearer takes it.
        PlaceCase{"TheNearestMonitor",
                  {-1900, 100, -1500, 400},
                  {{-1920, 0, 0, 1080}, kLeft},
                  {kRightMonitor, kLeftMonitor},
                  {13, 94, 413, 394}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
