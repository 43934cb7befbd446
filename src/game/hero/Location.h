#pragma once
// The registry of touch-interactive objects around the hero, in registration order.
//
// Objects that tell their reach (ITouchReach) are kept in a spatial grid as well, so
// finding the preferred object weighs only those near the hero, in registration order,
// with the same answer as weighing every registered object. Objects that move are
// followed through their transform; objects without a reach are weighed every time.
#include "engine/core/Component.h"
#include "engine/core/SpatialGrid.h"
#include "engine/core/Transform.h"
#include "game/hero/ITouchInteractiveObject.h"

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

namespace shelter::game {

class Hero;

class Location final : public Component {
 public:
  Location();
  ~Location() override;
  Location(const Location&) = delete;
  Location& operator=(const Location&) = delete;

  // No duplicate check: an object registered twice is listed twice.
  void AddTouchInteractiveObject(ITouchInteractiveObject* obj);
  // Removes the first occurrence; false when it was not there.
  bool RemoveTouchInteractiveObject(ITouchInteractiveObject* obj);
  // The available object with the smallest distance to the hero; ties go to the one
  // registered first; null when none is available at a finite distance.
  ITouchInteractiveObject* GetPreferTouchInteractiveObject(Hero& forHero) const;

  // The registered objects in registration order. The list is kept up to date in place;
  // between registry changes it may hold empty entries where objects were removed.
  const std::vector<ITouchInteractiveObject*>& TouchInteractiveObjects() const;

 private:
  struct Entry;
  struct Mover final : TransformWatcher {
    void WorldPoseChanged(Transform& transform) override;
    Location* location = nullptr;
    std::uint32_t id = 0;
  };
  struct Entry {
    ITouchInteractiveObject* object = nullptr;
    std::uint64_t sequence = 0;  // registration order; 0 while the slot is free
    bool inGrid = false;
    bool moved = false;
    const Transform* follows = nullptr;
    Mover mover;
  };

  void Moved(std::uint32_t id);
  void UpdateMovers() const;
  void Compact() const;

  // In registration order, with the registration sequence of each; removed ones leave
  // null until the next compaction.
  mutable std::vector<ITouchInteractiveObject*> touchInteractiveObjects;
  mutable std::vector<std::uint64_t> sequences;
  mutable std::size_t holes = 0;

  std::deque<Entry> entries;  // stable addresses: entries hold their transform watcher
  std::vector<std::uint32_t> freeEntries;
  std::unordered_multimap<ITouchInteractiveObject*, std::uint32_t> entriesOf;
  std::vector<std::uint32_t> unbounded;  // entries weighed every time, in registration order
  mutable SpatialGrid grid;
  float maxReach = 0.f;
  mutable std::vector<std::uint32_t> moved;
  mutable std::vector<std::uint32_t> nearby;
  mutable std::vector<std::pair<std::uint64_t, std::uint32_t>> candidates;
  std::uint64_t nextSequence = 1;
};

}  // namespace shelter::game
