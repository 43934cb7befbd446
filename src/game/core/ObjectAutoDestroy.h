#pragma once
// Removes a one-shot object once its delay has passed. With UnparentChilds the children
// are first set free at the top level (keeping their world placement), and the object goes
// in the first frame after the delay in which it has no children left.
#include "engine/core/Component.h"

namespace shelter::game {

class ObjectAutoDestroy final : public Component {
 public:
  float Delay = 2.5f;
  bool UnparentChilds = true;

  void Start() override;
  void Update() override;

 private:
  float activationTime = 0.f;
};

}  // namespace shelter::game
