#pragma once
// One button of a selection control. Every copy looks like the prototype: the buttons
// differ only by their order, which is the order of the buildings on offer.
#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace shelter {
class Button;
}

namespace shelter::game {

class Building;

class SelectBuildingButton final : public Component {
 public:
  // Editor-set.
  Button* button = nullptr;

  Multicast<> Selected;

  void Init(Building& building);
  void OnDestroy() override;

 private:
  void OnClicked();

  bool subscribed = false;
};

}  // namespace shelter::game
