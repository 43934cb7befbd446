#pragma once
// Floats a short "+5 <sprite=0>" (or "-20 <sprite=0>") up from above the hero whenever an
// amount is gained or spent. The labels are prepared in the editor and cycle between the
// free list and the used list; a change while all of them are showing is not shown.
#include "engine/core/Component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace shelter {
class Label;
class RectTransform;
}  // namespace shelter

namespace shelter::game {

class Hero;
class Inventory;
class Profile;

class GatheringIndicator final : public Component {
 public:
  static constexpr std::string_view format = "{0}{1} <sprite={2}>";

  // Editor-set.
  glm::vec3 targetWorldOFfset{0.f, 2.f, 0.f};
  glm::vec2 offset{0.f, 0.f};
  float AnimationPixelOffset = 100.f;
  float AnimationDuration = 1.f;
  RectTransform* indicatorsPanel = nullptr;
  std::vector<Label*> Indicators;

  void Inject(Injector& in) override;
  void Construct(Profile* profile, Hero* hero);
  void Start() override;
  void OnDestroy() override;

  void OnInventoryChange(int type, int amount);

  const std::vector<Label*>& UsedIndicators() const { return usedIndicators; }

 private:
  void Place(Label& indicator);
  void Release(Label* indicator);

  Inventory* playerInventory = nullptr;
  Hero* playerHero = nullptr;
  std::vector<Label*> usedIndicators;
  std::string text;
  bool subscribed = false;
};

}  // namespace shelter::game
