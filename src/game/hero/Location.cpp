#include "game/hero/Location.h"

#include "game/hero/ITouchInteractiveObject.h"

#include <algorithm>
#include <limits>

namespace shelter::game {

void Location::AddTouchInteractiveObject(ITouchInteractiveObject* obj) {
  if (!obj) return;
  touchInteractiveObjects.push_back(obj);
}

bool Location::RemoveTouchInteractiveObject(ITouchInteractiveObject* obj) {
  const auto it = std::find(touchInteractiveObjects.begin(), touchInteractiveObjects.end(), obj);
  if (it == touchInteractiveObjects.end()) return false;
  touchInteractiveObjects.erase(it);
  return true;
}

ITouchInteractiveObject* Location::GetPreferTouchInteractiveObject(Hero& forHero) const {
  ITouchInteractiveObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  // Indexing keeps the walk valid should an IsAvailable or Distance call register or
  // remove an object.
  for (std::size_t i = 0; i < touchInteractiveObjects.size(); ++i) {
    ITouchInteractiveObject* candidate = touchInteractiveObjects[i];
    if (!candidate->IsAvailable(forHero)) continue;
    const float d = candidate->Distance(forHero);
    if (!(d < bestDistance)) continue;  // also rejects NaN
    best = candidate;
    bestDistance = d;
  }
  return best;
}

}  // namespace shelter::game
