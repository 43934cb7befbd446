#pragma once
// Restarts its effects each time its object is enabled, so a pooled effect plays from the
// beginning every time it is taken out and activated.
#include "engine/core/Component.h"

#include <vector>

namespace shelter {
class ParticleEffect;
}

namespace shelter::game {

class ParticlesRestarter final : public Component {
 public:
  std::vector<ParticleEffect*> targets;

  void OnEnable() override;
  // Authoring aid: the effects on this object and its active descendants.
  void Fill();
};

}  // namespace shelter::game
