#pragma once
// The fade-and-scale panel most world controls animate: scale from a curve over the fade
// level, alpha the fade level, taps only while showing.
#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"

namespace shelter {
class UIGroup;
}

namespace shelter::game {

class NiceUIWorldControlPanel final : public Component {
 public:
  // Editor-set: fade level to scale factor. A panel left unset grows with its fade.
  AnimationCurve scaleCurve = AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);

  void Awake() override;
  void SetVisibility(float val, bool isShowing);

 private:
  UIGroup* FindGroup();

  UIGroup* canvasGroup = nullptr;
  bool reportedMissingGroup = false;
};

}  // namespace shelter::game
