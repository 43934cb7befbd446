#include "game/hero/Location.h"

#include "game/hero/Hero.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace shelter::game {
namespace {
// Grid cells a little larger than the usual reach, so a query reads a few cells.
constexpr float kCellSize = 4.f;
// The grid is asked for a square a little wider than the largest reach, so rounding in
// the objects' own distance checks can never leave out one that is within reach.
float QueryRadius(float reach) { return reach * 1.001f + 0.01f; }
}  // namespace

// The per-query lists keep their capacity; room for a crowded spot from the start, so a
// hero walking into a denser part of a large shelter than any before does not grow them
// inside a frame.
Location::Location() : grid(kCellSize) {
  constexpr std::size_t kCrowd = 256;
  nearby.reserve(kCrowd);
  candidates.reserve(kCrowd);
}

Location::~Location() = default;

void Location::Mover::WorldPoseChanged(Transform& /*transform*/) { location->Moved(id); }

void Location::Moved(std::uint32_t id) {
  Entry& e = entries[id];
  if (e.moved) return;
  e.moved = true;
  moved.push_back(id);
}

void Location::AddTouchInteractiveObject(ITouchInteractiveObject* obj) {
  if (!obj) return;
  std::uint32_t id = 0;
  if (!freeEntries.empty()) {
    id = freeEntries.back();
    freeEntries.pop_back();
  } else {
    id = static_cast<std::uint32_t>(entries.size());
    entries.emplace_back();
  }
  Entry& e = entries[id];
  e.object = obj;
  e.sequence = nextSequence++;
  e.moved = false;
  e.follows = nullptr;
  e.inGrid = false;
  e.mover.location = this;
  e.mover.id = id;
  if (const auto* located = dynamic_cast<const ITouchReach*>(obj)) {
    const TouchArea area = located->GetTouchArea();
    const glm::vec3 point = area.follows ? area.follows->position() : area.point;
    if (std::isfinite(area.reach) && area.reach >= 0.f && std::isfinite(point.x) && std::isfinite(point.z)) {
      e.inGrid = true;
      e.follows = area.follows;
      grid.Insert(id, point);
      maxReach = std::max(maxReach, area.reach);
      if (e.follows) const_cast<Transform*>(e.follows)->AddWatcher(e.mover);
    }
  }
  if (!e.inGrid) unbounded.push_back(id);
  entriesOf.emplace(obj, id);
  touchInteractiveObjects.push_back(obj);
  sequences.push_back(e.sequence);
}

bool Location::RemoveTouchInteractiveObject(ITouchInteractiveObject* obj) {
  // The first occurrence is the registration with the lowest sequence.
  auto [from, to] = entriesOf.equal_range(obj);
  if (from == to) return false;
  auto first = from;
  for (auto it = from; it != to; ++it)
    if (entries[it->second].sequence < entries[first->second].sequence) first = it;
  const std::uint32_t id = first->second;
  entriesOf.erase(first);
  Entry& e = entries[id];
  const std::uint64_t sequence = e.sequence;
  if (e.inGrid) {
    grid.Remove(id);
  } else {
    unbounded.erase(std::find(unbounded.begin(), unbounded.end(), id));
  }
  Transform::RemoveWatcher(e.mover);
  e.object = nullptr;
  e.sequence = 0;
  e.inGrid = false;
  e.moved = false;
  e.follows = nullptr;
  freeEntries.push_back(id);

  const auto at = std::lower_bound(sequences.begin(), sequences.end(), sequence);
  touchInteractiveObjects[static_cast<std::size_t>(at - sequences.begin())] = nullptr;
  ++holes;
  if (holes * 2 > touchInteractiveObjects.size()) Compact();
  if (grid.size() == 0) maxReach = 0.f;
  return true;
}

void Location::Compact() const {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < touchInteractiveObjects.size(); ++i) {
    if (!touchInteractiveObjects[i]) continue;
    touchInteractiveObjects[kept] = touchInteractiveObjects[i];
    sequences[kept] = sequences[i];
    ++kept;
  }
  touchInteractiveObjects.resize(kept);
  sequences.resize(kept);
  holes = 0;
}

const std::vector<ITouchInteractiveObject*>& Location::TouchInteractiveObjects() const {
  if (holes > 0) Compact();
  return touchInteractiveObjects;
}

void Location::UpdateMovers() const {
  for (std::size_t i = 0; i < moved.size(); ++i) {
    Entry& e = const_cast<Entry&>(entries[moved[i]]);
    if (!e.moved) continue;  // removed (and perhaps reused) since it moved
    e.moved = false;
    if (e.inGrid && e.follows) grid.Move(moved[i], e.follows->position());
  }
  moved.clear();
}

ITouchInteractiveObject* Location::GetPreferTouchInteractiveObject(Hero& forHero) const {
  UpdateMovers();
  nearby.clear();
  if (grid.size() > 0) grid.Query(forHero.transform().position(), QueryRadius(maxReach), nearby);
  candidates.clear();
  for (const std::uint32_t id : nearby) candidates.emplace_back(entries[id].sequence, id);
  for (const std::uint32_t id : unbounded) candidates.emplace_back(entries[id].sequence, id);
  // Weighed in registration order, as if every registered object were asked in turn.
  std::sort(candidates.begin(), candidates.end());

  ITouchInteractiveObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const auto& [sequence, id] : candidates) {
    // An IsAvailable or Distance call may have removed an object still to come.
    const Entry& e = entries[id];
    if (e.sequence != sequence) continue;
    ITouchInteractiveObject* candidate = e.object;
    if (!candidate->IsAvailable(forHero)) continue;
    const float d = candidate->Distance(forHero);
    if (!(d < bestDistance)) continue;  // also rejects NaN
    best = candidate;
    bestDistance = d;
  }
  return best;
}

}  // namespace shelter::game
