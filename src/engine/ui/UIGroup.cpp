#include "engine/ui/UIGroup.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace shelter {

UIGroupState UIGroupState::Then(const UIGroup& group) const {
  if (!group.enabled()) return *this;
  const UIGroupState above = group.ignoreParentGroups ? UIGroupState{} : *this;
  return {above.alpha * std::clamp(group.alpha, 0.f, 1.f), above.interactable && group.interactable,
          above.blocksRaycasts && group.blocksRaycasts};
}

UIGroupState UIGroup::Effective(const GameObject& object) {
  // Products and conjunctions do not care about order, so walking up is enough; a group
  // that ignores its parents ends the walk.
  UIGroupState state;
  for (const GameObject* o = &object; o; o = o->parent()) {
    const UIGroup* g = o->GetComponent<UIGroup>();
    if (!g || !g->enabled()) continue;
    state.alpha *= std::clamp(g->alpha, 0.f, 1.f);
    state.interactable = state.interactable && g->interactable;
    state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
    if (g->ignoreParentGroups) break;
  }
  return state;
}

}  // namespace shelter
