#pragma once

#include <glm/vec3.hpp>

namespace shelter {
class Transform;
}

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

// Where a touch-interactive object can be touched: around `point` (or around the live
// position of `follows`, when it is set), never at a distance of `reach` or more.
struct TouchArea {
  const Transform* follows = nullptr;
  glm::vec3 point{0.f};
  float reach = 0.f;
};

// Implemented by touch-interactive objects whose IsAvailable is false for a hero that is
// not strictly closer than a reach to the point their Distance measures from. The
// Location reads the area when the object registers and then weighs it only while the
// hero is near, so a frame costs the objects around the hero, not all of them.
class ITouchReach {
 public:
  virtual ~ITouchReach() = default;
  virtual TouchArea GetTouchArea() const = 0;
};

}  // namespace shelter::game
