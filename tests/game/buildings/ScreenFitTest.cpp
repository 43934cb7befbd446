// Where a world control goes once placed over its object: inside the safe area, clear of
// the HUD and of the controls placed before it, moved as little as that takes.
#include "game/buildings/ScreenFit.h"

#include <gtest/gtest.h>

#include <vector>

namespace shelter::game {
namespace {

Rect R(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y1}}; }

TEST(ScreenFitTest, MovesAControlByTheLeastThatKeepsItWholeAndUncovered) {
  const Rect screen = R(0, 0, 720, 1280);
  // A HUD bar along the top and a control placed earlier in the middle.
  const std::vector<Rect> hud = {R(16, 1130, 300, 1264), R(500, 1200, 704, 1264)};
  struct Case {
    const char* what;
    Rect box;
    std::vector<Rect> avoid;
    glm::vec2 shift;
  };
  const Case cases[] = {
      {"fits: stays on its object", R(200, 400, 500, 540), hud, {0, 0}},
      {"cut off on the right (the third button)", R(436, 400, 796, 540), hud, {-76, 0}},
      {"cut off on the left", R(-80, 400, 200, 540), hud, {80, 0}},
      {"below the screen", R(100, -50, 300, 60), hud, {0, 50}},
      {"under the money counter: pushed below it", R(-80, 1100, 200, 1236), hud, {80, -106}},
      {"under the buttons at the top right corner", R(560, 1180, 700, 1250), hud, {0, -50}},
      {"over an earlier control: beside it, the short way", R(300, 400, 500, 500), {R(100, 420, 340, 520)}, {40, 0}},
      {"across two side by side: below both, the shortest way clear", R(300, 400, 400, 500),
       {R(250, 380, 350, 520), R(350, 380, 450, 520)}, {0, -120}},
      {"between two columns: out to the side of one", R(300, 400, 400, 500),
       {R(250, 380, 350, 1280), R(350, 0, 450, 520)}, {-150, 0}},
      {"wider than the screen: centred", R(-100, 400, 900, 500), {}, {-40, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const glm::vec2 d = ScreenFit::Shift(c.box, screen, c.avoid);
    EXPECT_NEAR(d.x, c.shift.x, 1e-3f);
    EXPECT_NEAR(d.y, c.shift.y, 1e-3f);
    const Rect moved{c.box.min + d, c.box.max + d};
    if (c.box.width() <= screen.width()) {
      EXPECT_GE(moved.min.x, screen.min.x);
      EXPECT_LE(moved.max.x, screen.max.x);
    }
    EXPECT_GE(moved.min.y, screen.min.y);
    EXPECT_LE(moved.max.y, screen.max.y);
    for (const Rect& r : c.avoid) EXPECT_FALSE(ScreenFit::Overlap(moved, r));
  }
}

TEST(ScreenFitTest, WhenNothingClearsEverythingItCoversAsLittleAsItCanInside) {
  // Screen-wide bands leave no free place tall enough for the box.
  const Rect screen = R(0, 0, 400, 300);
  const std::vector<Rect> bands = {R(0, 100, 400, 140), R(0, 180, 400, 220)};
  const Rect box = R(100, 110, 200, 190);
  const glm::vec2 d = ScreenFit::Shift(box, screen, bands);
  const Rect moved{box.min + d, box.max + d};
  EXPECT_GE(moved.min.y, 0.f);
  EXPECT_LE(moved.max.y, 300.f);
  // Started covering 2 x 100 x 30; the best it can do is one band fully (100 x 40)
  // or less.
  float covered = 0.f;
  for (const Rect& r : bands) {
    const float h = std::min(moved.max.y, r.max.y) - std::max(moved.min.y, r.min.y);
    if (h > 0) covered += h * 100.f;
  }
  EXPECT_LT(covered, 6000.f);
}

TEST(ScreenFitTest, TouchingEdgesDoNotOverlap) {
  EXPECT_FALSE(ScreenFit::Overlap(R(0, 0, 10, 10), R(10, 0, 20, 10)));
  EXPECT_FALSE(ScreenFit::Overlap(R(0, 0, 10, 10), R(0, 10, 10, 20)));
  EXPECT_TRUE(ScreenFit::Overlap(R(0, 0, 10, 10), R(9.5f, 9.5f, 20, 20)));
}

}  // namespace
}  // namespace shelter::game
