#pragma once
// The full-screen fader image of the HUD. Nothing in play fades it today; it shows its
// image as the scene sets it, and stands ready for scene changes.
#include "engine/core/Component.h"

namespace shelter {
class Image;
}

namespace shelter::game {

class Fader final : public Component {
 public:
  // Editor-set.
  Image* faderImage = nullptr;
  bool defaultStay = false;  // kept for the designers; the fader does not read it

  // Ends any running fade, then fades the image's alpha to 1 (visible) or 0.
  void SetVisibility(bool visibility, float duration);
  // Opaque black when `stay`, transparent black otherwise, at once.
  void UpdateStayInternal(bool stay);
};

}  // namespace shelter::game
