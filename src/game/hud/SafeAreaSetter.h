#pragma once
// Keeps its UI rectangle inside the screen's safe area (a phone's notch and rounded
// corners), re-fitting it in the first frame the safe area differs from the one applied.
// Only the anchors move, so children with zero offsets stay inside the area.
#include "engine/core/Component.h"

#include <glm/vec4.hpp>

namespace shelter {
class RectTransform;
}

namespace shelter::game {

class SafeAreaSetter final : public Component {
 public:
  void Start() override;
  void Update() override;

  // x, y, width, height in screen pixels from the bottom left.
  void ApplySafeArea(const glm::vec4& area);

  const glm::vec4& LastSafeArea() const { return lastSafeArea; }

 private:
  glm::vec4 lastSafeArea{0.f};
  RectTransform* rect = nullptr;
};

}  // namespace shelter::game
