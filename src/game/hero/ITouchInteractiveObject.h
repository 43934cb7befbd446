#pragma once

namespace shelter::game {

class Hero;

// Something the hero touches by standing near it (junk, world-control activators). It
// registers itself with the Location while enabled; each frame the hero's free roaming
// touches the available one with the smallest Distance.
class ITouchInteractiveObject {
 public:
  virtual ~ITouchInteractiveObject() = default;
  // Smaller is preferred; asked only while IsAvailable is true.
  virtual float Distance(Hero& hero) = 0;
  virtual bool IsAvailable(Hero& hero) = 0;
  // Called every frame while this is the hero's preferred object.
  virtual void OnTouch(Hero& hero) = 0;
  // Called when another object (or none) is preferred; repeats every frame while nothing
  // is preferred, so implementations must accept it again and again.
  virtual void OnUnTouch() = 0;
};

}  // namespace shelter::game
