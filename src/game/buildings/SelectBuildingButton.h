#pragma once
// One button of a selection control. Every copy looks like the prototype: the buttons
// differ by their order, which is the order of the buildings on offer, and, where the
// prototype has a name label, by the name of the building each one builds, and where it
// has an icon image, by the building's icon (so a player sees what he chooses; the click
// is the same either way).
#include "engine/core/Callback.h"
#include "engine/core/Component.h"

namespace shelter {
class Button;
class Image;
class Label;
}

namespace shelter::game {

class Building;

class SelectBuildingButton final : public Component {
 public:
  // Editor-set.
  Button* button = nullptr;
  // Editor-set, may be empty: shows the building's name.
  Label* nameLabel = nullptr;
  // Editor-set, may be empty: shows the building's icon; hidden for a building without one.
  Image* iconImage = nullptr;

  Multicast<> Selected;

  void Init(Building& building);
  void OnDestroy() override;

 private:
  void OnClicked();

  bool subscribed = false;
};

}  // namespace shelter::game
