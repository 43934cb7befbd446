// The window's remembered place and size: kept in the preferences, fitted back onto the
// displays there are now.
#include "app/desktop/WindowPlacement.h"
#include "engine/platform/Preferences.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <vector>

namespace shelter::app {
namespace {

TEST(WindowPlacementTest, ARememberedPlaceIsFittedOntoTheDisplaysThereAre) {
  // The displays stand side by side: the first covers x 0 to 1919, the second x 1920 to 4479, and
  // the second is 360 pixels taller.
  const std::vector<SDL_Rect> two = {{0, 0, 1920, 1080}, {1920, 0, 2560, 1440}};
  struct Case {
    const char* what;
    WindowGeometry wanted;
    bool placed;
    WindowGeometry expected;
  };
  // The top left corner picks the display, not the larger overlap: the window at x 1700 lies
  // mostly on the second display yet is pulled back onto the first, to x 1920 - 800 = 1120 and y
  // 1080 - 700 = 380. The one at y -400 reaches 200 pixels into the first display and is still
  // refused.
  const Case cases[] = {
      {"as it was left", {{100, 80}, {1280, 720}}, true, {{100, 80}, {1280, 720}}},
      {"on the second display", {{2000, 100}, {800, 600}}, true, {{2000, 100}, {800, 600}}},
      {"too big for its display: cut to it", {{0, 0}, {3000, 2000}}, true, {{0, 0}, {1920, 1080}}},
      {"hanging off the right edge: pulled back", {{1700, 500}, {800, 700}}, true, {{1120, 380}, {800, 700}}},
      {"tiny: the smallest size", {{10, 10}, {50, 40}}, true, {{10, 10}, {320, 240}}},
      {"on a display unplugged since", {{5000, 100}, {800, 600}}, false, {}},
      {"above every display", {{100, -400}, {800, 600}}, false, {}},
      {"no size", {{100, 100}, {0, 0}}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::optional<WindowGeometry> fit = WindowPlacement::Fit(c.wanted, two);
    // An assertion, so a mismatch ends the test before fit is read; refused cases have no geometry
    // to compare.
    ASSERT_EQ(fit.has_value(), c.placed);
    if (!fit) continue;
    EXPECT_EQ(fit->position, c.expected.position);
    EXPECT_EQ(fit->size, c.expected.size);
  }
}

TEST(WindowPlacementTest, TheGeometryRoundTripsThroughThePreferencesFile) {
  const std::string dir = test::FreshFolder("window-placement");
  {
    // The block closes this object before the folder is opened again, so the values below must
    // have come through the file.
    Preferences p(dir);
    EXPECT_FALSE(WindowPlacement::Remembered(p).has_value()) << "nothing remembered yet";
    p.SetInt("haptics", -1);
    // A negative x is kept as it is; fitting is left to Fit.
    WindowPlacement::Remember(p, {{-50, 30}, {900, 700}});
  }
  Preferences again(dir);
  const std::optional<WindowGeometry> back = WindowPlacement::Remembered(again);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->position, glm::ivec2(-50, 30));
  EXPECT_EQ(back->size, glm::ivec2(900, 700));
  EXPECT_EQ(again.GetInt("haptics"), -1) << "the other keys stay";
  // One key damaged (a string): nothing is remembered rather than half a place.
  again.SetString(WindowPlacement::kWidth, "wide");
  EXPECT_FALSE(WindowPlacement::Remembered(again).has_value());
}

}  // namespace
}  // namespace shelter::app
