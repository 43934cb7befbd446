#pragma once
// Shows the name of the resource that the ResourceLabel above it counts, from the shared
// resource names (ResourceNames), so the HUD says what each count is.
#include "engine/core/Component.h"

namespace shelter {
class Label;
}

namespace shelter::game {

class ResourceNameLabel final : public Component {
 public:
  // Editor-set: where the name goes.
  Label* label = nullptr;

  void Start() override;
};

}  // namespace shelter::game
