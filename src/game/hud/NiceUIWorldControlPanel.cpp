/*
 * Turns one fade level into a panel's scale, alpha and tap blocking, using a UIGroup looked up
 * once and then kept.
 */
#include "game/hud/NiceUIWorldControlPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UIGroup.h"

namespace shelter::game {

void NiceUIWorldControlPanel::Awake() { FindGroup(); }

// A failed lookup is repeated on the next call, but the flag limits the error to one report per
// panel.
UIGroup* NiceUIWorldControlPanel::FindGroup() {
  if (canvasGroup) return canvasGroup;
  canvasGroup = GetComponent<UIGroup>();
  if (!canvasGroup && !reportedMissingGroup) {
    reportedMissingGroup = true;
    Log::Errorf("NiceUIWorldControlPanel \"{}\" has no UIGroup; it scales but does not fade", gameObject().path());
  }
  return canvasGroup;
}

void NiceUIWorldControlPanel::SetVisibility(float val, bool isShowing) {
  const float s = scaleCurve.Evaluate(val);
  // Depth scale is carried over, since the curve drives only x and y.
  const float z = transform().localScale().z;
  transform().SetLocalScale({s, s, z});
  UIGroup* group = FindGroup();
  if (!group) return;
  group->alpha = val;
  group->blocksRaycasts = isShowing;
}

}  // namespace shelter::game
