/*
 * Destroys its object after Delay: started at time 10 with a Delay of 2.5, it first acts in a
 * frame later than 12.5.
 */
#include "game/core/ObjectAutoDestroy.h"

#include "engine/core/Scene.h"

namespace shelter::game {

void ObjectAutoDestroy::Start() { activationTime = scene().time().time(); }

void ObjectAutoDestroy::Update() {
  if (!(scene().time().time() > activationTime + Delay)) return;
  GameObject& self = gameObject();
  // Taking the last child first leaves the other indices unchanged.
  if (UnparentChilds && self.childCount() > 0) {
    while (self.childCount() > 0) self.child(self.childCount() - 1).transform().SetParent(nullptr, true);
    return;
  }
  scene().Destroy(self);
}

}  // namespace shelter::game
