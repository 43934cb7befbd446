#include "engine/core/SpatialGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace shelter {
namespace {

std::vector<std::uint32_t> Near(const SpatialGrid& grid, glm::vec3 at, float radius) {
  std::vector<std::uint32_t> out;
  grid.Query(at, radius, out);
  std::sort(out.begin(), out.end());
  return out;
}

TEST(SpatialGridTest, FindsItemsAroundAPointInEveryQuarterOfThePlane) {
  using V = std::vector<std::uint32_t>;
  SpatialGrid grid(4.f);
  // Cells on both sides of both axes, including the cell just below the origin on both.
  grid.Insert(0, {-1.f, 0.f, -1.f});
  grid.Insert(1, {1.f, 5.f, 1.f});
  grid.Insert(2, {-1.f, 0.f, 1.f});
  grid.Insert(3, {40.f, 0.f, -40.f});
  EXPECT_EQ(grid.size(), 4u);
  EXPECT_EQ(Near(grid, {0.f, 0.f, 0.f}, 2.f), (V{0, 1, 2}));
  EXPECT_EQ(Near(grid, {40.f, 0.f, -40.f}, 1.f), V{3});

  grid.Move(0, {41.f, 0.f, -41.f});
  EXPECT_EQ(Near(grid, {0.f, 0.f, 0.f}, 2.f), (V{1, 2}));
  EXPECT_EQ(Near(grid, {40.f, 0.f, -40.f}, 1.f), (V{0, 3}));

  grid.Remove(2);
  grid.Remove(2);  // twice is once
  EXPECT_FALSE(grid.Contains(2));
  EXPECT_EQ(grid.size(), 3u);
  EXPECT_EQ(Near(grid, {0.f, 0.f, 0.f}, 2.f), V{1});
  grid.Insert(2, {-1.f, 0.f, -1.f});
  EXPECT_EQ(Near(grid, {0.f, 0.f, 0.f}, 2.f), (V{1, 2}));

  // A radius too wide to walk cell by cell, or not finite, reads every cell.
  EXPECT_EQ(Near(grid, {0.f, 0.f, 0.f}, 1e6f), (V{0, 1, 2, 3}));
  EXPECT_EQ(Near(grid, {0.f, 0.f, 0.f}, std::numeric_limits<float>::infinity()), (V{0, 1, 2, 3}));
}

}  // namespace
}  // namespace shelter
