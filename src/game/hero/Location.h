#pragma once
// The registry of touch-interactive objects around the hero, in registration order.
#include "engine/core/Component.h"

#include <vector>

namespace shelter::game {

class Hero;
class ITouchInteractiveObject;

class Location final : public Component {
 public:
  // No duplicate check: an object registered twice is listed twice.
  void AddTouchInteractiveObject(ITouchInteractiveObject* obj);
  // Removes the first occurrence; false when it was not there.
  bool RemoveTouchInteractiveObject(ITouchInteractiveObject* obj);
  // The available object with the smallest distance to the hero; ties go to the one
  // registered first; null when none is available at a finite distance.
  ITouchInteractiveObject* GetPreferTouchInteractiveObject(Hero& forHero) const;

  const std::vector<ITouchInteractiveObject*>& TouchInteractiveObjects() const { return touchInteractiveObjects; }

 private:
  std::vector<ITouchInteractiveObject*> touchInteractiveObjects;
};

}  // namespace shelter::game
