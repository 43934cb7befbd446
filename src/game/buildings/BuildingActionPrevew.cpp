/*
 * Pops a preview model up from zero to its own scale, and hides it at once.
 */
#include "game/buildings/BuildingActionPrevew.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace shelter::game {

void BuildingActionPrevew::Start() { Init(); }

// Runs once, from Start or an earlier SetVisibility, so the scale is read before a pop zeroes it.
void BuildingActionPrevew::Init() {
  if (inited) return;
  inited = true;
  if (!previewObject) {
    Log::Errorf("BuildingActionPrevew \"{}\" has no previewObject; nothing is previewed", gameObject().path());
    return;
  }
  initialScale = previewObject->transform().localScale();
}

void BuildingActionPrevew::SetVisibility(float /*val*/, bool isShowing) {
  Init();
  isShown = isShowing;
  if (!previewObject) return;
  Transform& preview = previewObject->transform();
  if (isShowing) {
    // A pop still running would keep writing the scale against the new one.
    tween::Kill(preview);
    preview.SetLocalScale(glm::vec3(0.f));
    tween::Scale(preview, initialScale, kPopDuration).SetEase(Ease::OutBounce);
  }
  previewObject->SetActive(isShowing);
}

}  // namespace shelter::game
