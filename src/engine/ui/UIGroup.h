#pragma once
// A group over a UI subtree, like a canvas group: it fades everything below it and can
// take it out of input. Groups combine down the tree: alpha multiplies, interactable and
// blocksRaycasts are and-ed, and a group with ignoreParentGroups starts afresh.
//
// blocksRaycasts false lets the pointer through to whatever lies below; interactable
// false keeps the elements hit by the pointer (so nothing below them is reached) but
// makes their buttons, toggles and sliders ignore it.
#include "engine/core/Component.h"

namespace shelter {

class GameObject;

struct UIGroupState {
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;

  // The state below a group, given the state above it.
  UIGroupState Then(const class UIGroup& group) const;
};

class UIGroup : public Component {
 public:
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // The combined state of every enabled group on `object` and its active parents.
  static UIGroupState Effective(const GameObject& object);
};

}  // namespace shelter
