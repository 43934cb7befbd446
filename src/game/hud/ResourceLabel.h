#pragma once
// The count of one resource type on the HUD, next to an icon that pulses up on a gain and
// dips on a payment. Driven by the inventory's OnAmountChange.
#include "engine/core/Component.h"

namespace shelter {
class Label;
class RectTransform;
}  // namespace shelter

namespace shelter::game {

class Profile;

class ResourceLabel final : public Component {
 public:
  static constexpr float kGainScale = 1.2f;
  static constexpr float kPaymentScale = 0.8f;
  static constexpr float kPulseHalfDuration = 0.2f;

  // Editor-set.
  int ItemType = 0;
  Label* label = nullptr;
  RectTransform* iconRect = nullptr;

  void Inject(Injector& in) override;
  void Start() override;
  void OnDestroy() override;

  void OnItemCountChanged(int type, int amount);

 private:
  void Pulse(float scale);

  Profile* profile = nullptr;
  bool subscribed = false;
};

}  // namespace shelter::game
