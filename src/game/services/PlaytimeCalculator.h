#pragma once
// Measures how long the game has run and logs it when the game closes. Lives on the
// "Playtime calculator" object, made once per process before the first scene and kept
// across scene loads.
#include "engine/core/Component.h"

#include <string_view>

namespace shelter {
class Scene;
}

namespace shelter::game {

class PlaytimeCalculator final : public Component {
 public:
  static constexpr std::string_view kObjectName = "Playtime calculator";
  static constexpr std::string_view kPlaytimeLine = "Playtime: ";

  // Makes the object and its component, once; later calls return the same one.
  static PlaytimeCalculator& Create(Scene& scene);

  float Playtime() const { return playtime; }

  void Update() override;
  void OnDestroy() override;

 private:
  float playtime = 0.f;
};

}  // namespace shelter::game
