#pragma once
// A uniform grid over the ground plane (x and z) that finds the items near a point
// without looking at the others: each item sits in the cell of its position; a query
// returns every item of the cells that a square around the point touches, a superset of
// the items within the radius, for the caller to check exactly. Items are small integer
// ids chosen by the caller. Cells live in a hash map, so the grid is unbounded and costs
// memory only where items are.
#include <glm/vec3.hpp>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace shelter {

class SpatialGrid {
 public:
  explicit SpatialGrid(float cellSize = 4.f);

  // `id` must not be in the grid yet.
  void Insert(std::uint32_t id, const glm::vec3& position);
  void Move(std::uint32_t id, const glm::vec3& position);
  void Remove(std::uint32_t id);
  bool Contains(std::uint32_t id) const { return id < slots_.size() && slots_[id].inGrid; }
  std::size_t size() const { return count_; }

  // Appends to `out` the ids in every cell touched by the square of half side `radius`
  // around `center` (y is ignored). Each id appears once. A radius that is not finite
  // or too large for the grid returns every item.
  void Query(const glm::vec3& center, float radius, std::vector<std::uint32_t>& out) const;

 private:
  using CellKey = std::uint64_t;
  struct Slot {
    CellKey cell = 0;
    std::uint32_t index = 0;  // position in its cell's list
    bool inGrid = false;
  };

  CellKey KeyOf(const glm::vec3& position) const;
  static CellKey Key(std::int32_t x, std::int32_t z);

  float cellSize_;
  std::unordered_map<CellKey, std::vector<std::uint32_t>> cells_;
  std::vector<Slot> slots_;
  std::size_t count_ = 0;
};

}  // namespace shelter
