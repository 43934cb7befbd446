/*
 * Buckets ids into square cells by x and z, ignoring y, so a query reads nearby cells instead of
 * every item. Each id's slot records its cell and its index there, which lets Remove and Move work
 * without searching. Query appends the full contents of the cells it touches, so callers must test
 * exact distances themselves.
 */
#include "engine/core/SpatialGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace shelter {
namespace {
// Cells beyond this index from the origin share the edge cells; a query wider than this
// many cells reads every cell instead.
constexpr float kMaxCell = 1e8f;
constexpr std::int64_t kMaxQueryCells = 4096;

std::int32_t CellIndex(float coordinate, float cellSize) {
  // Floor keeps cells even across zero: with size 4, -1 gives cell -1, where truncation would give
  // 0.
  const float c = std::floor(coordinate / cellSize);
  if (!(c > -kMaxCell)) return static_cast<std::int32_t>(-kMaxCell);  // also NaN
  if (c > kMaxCell) return static_cast<std::int32_t>(kMaxCell);
  return static_cast<std::int32_t>(c);
}
}  // namespace

SpatialGrid::SpatialGrid(float cellSize) : cellSize_(cellSize > 0.f && std::isfinite(cellSize) ? cellSize : 4.f) {}

SpatialGrid::CellKey SpatialGrid::Key(std::int32_t x, std::int32_t z) {
  // Going through uint32 stops a negative z from sign-extending over the x half.
  return (static_cast<CellKey>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(z);
}

SpatialGrid::CellKey SpatialGrid::KeyOf(const glm::vec3& p) const {
  return Key(CellIndex(p.x, cellSize_), CellIndex(p.z, cellSize_));
}

void SpatialGrid::Insert(std::uint32_t id, const glm::vec3& position) {
  if (id >= slots_.size()) slots_.resize(id + 1);
  Slot& slot = slots_[id];
  // A repeated insert keeps the old cell; only Move changes it.
  if (slot.inGrid) return;
  slot.inGrid = true;
  slot.cell = KeyOf(position);
  auto& cell = cells_[slot.cell];
  slot.index = static_cast<std::uint32_t>(cell.size());
  cell.push_back(id);
  ++count_;
}

void SpatialGrid::Remove(std::uint32_t id) {
  if (!Contains(id)) return;
  Slot& slot = slots_[id];
  auto it = cells_.find(slot.cell);
  auto& cell = it->second;
  const std::uint32_t last = cell.back();
  // The last id fills the gap, so its slot must learn the new index; order within a cell is not
  // kept.
  cell[slot.index] = last;
  slots_[last].index = slot.index;
  cell.pop_back();
  // Empty cells stay: an item moving back and forth over a cell border allocates nothing.
  slot.inGrid = false;
  --count_;
}

void SpatialGrid::Move(std::uint32_t id, const glm::vec3& position) {
  if (!Contains(id)) return;
  if (slots_[id].cell == KeyOf(position)) return;
  Remove(id);
  Insert(id, position);
}

void SpatialGrid::Query(const glm::vec3& center, float radius, std::vector<std::uint32_t>& out) const {
  const float r = std::isfinite(radius) ? std::max(radius, 0.f) : std::numeric_limits<float>::infinity();
  // With size 4, x 5 and radius 2 span 3 to 7, cells 0 to 1. The 64-bit bounds keep the area
  // product below from overflowing.
  const std::int64_t x0 = CellIndex(center.x - r, cellSize_), x1 = CellIndex(center.x + r, cellSize_);
  const std::int64_t z0 = CellIndex(center.z - r, cellSize_), z1 = CellIndex(center.z + r, cellSize_);
  if (!std::isfinite(r) || (x1 - x0 + 1) * (z1 - z0 + 1) > kMaxQueryCells ||
      (x1 - x0 + 1) * (z1 - z0 + 1) > static_cast<std::int64_t>(cells_.size())) {
    // Walking the stored cells costs less than probing a range that outnumbers them.
    for (const auto& [key, ids] : cells_) {
      const auto x = static_cast<std::int32_t>(key >> 32), z = static_cast<std::int32_t>(key & 0xffffffffu);
      if (std::isfinite(r) && (x < x0 || x > x1 || z < z0 || z > z1)) continue;
      out.insert(out.end(), ids.begin(), ids.end());
    }
    return;
  }
  for (std::int64_t x = x0; x <= x1; ++x) {
    for (std::int64_t z = z0; z <= z1; ++z) {
      const auto it = cells_.find(Key(static_cast<std::int32_t>(x), static_cast<std::int32_t>(z)));
      if (it != cells_.end()) out.insert(out.end(), it->second.begin(), it->second.end());
    }
  }
}

}  // namespace shelter
