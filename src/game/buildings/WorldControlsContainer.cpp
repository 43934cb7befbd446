#include "game/buildings/WorldControlsContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "game/buildings/IUIWorldControl.h"
#include "game/buildings/ScreenFit.h"
#include "game/buildings/UIInteractiveObjectActivator.h"

#include <algorithm>
#include <exception>

namespace shelter::game {

void WorldControlsContainer::Awake() {
  if (!CurrentRectTranform())
    Log::Errorf("WorldControlsContainer \"{}\" has no RectTransform; world controls are not placed",
                gameObject().path());
}

RectTransform* WorldControlsContainer::CurrentRectTranform() const { return GetComponent<RectTransform>(); }

void WorldControlPlacement::Add(UIInteractiveObjectActivator& activator) { activators_.push_back(&activator); }

void WorldControlPlacement::Remove(UIInteractiveObjectActivator& activator) {
  const auto it = std::find(activators_.begin(), activators_.end(), &activator);
  if (it != activators_.end()) activators_.erase(it);
}

namespace {

constexpr const char* kPointerName = "Pointer";

void Grow(Rect& into, const Rect& r, bool& any) {
  if (r.width() <= 0.f && r.height() <= 0.f) return;
  if (!any) {
    into = r;
    any = true;
    return;
  }
  into.min = glm::min(into.min, r.min);
  into.max = glm::max(into.max, r.max);
}

// What a control covers on the screen: its own rectangle and every drawn part below it
// (a choice control's buttons, the shop's upgrade note), its pointer aside.
void Covered(const GameObject& object, Rect& into, bool& any) {
  if (!object.activeInHierarchy() || object.name() == kPointerName) return;
  if (const auto* rect = object.GetComponent<RectTransform>()) {
    const Graphic* graphic = object.GetComponent<Graphic>();
    if (graphic || !any) Grow(into, rect->ScreenRect(), any);
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) Covered(object.child(i), into, any);
}

GameObject* PointerOf(GameObject& control) {
  for (std::size_t i = 0; i < control.childCount(); ++i)
    if (control.child(i).name() == kPointerName) return &control.child(i);
  return nullptr;
}

Rect Grown(const Rect& r, float by) { return {r.min - glm::vec2(by), r.max + glm::vec2(by)}; }

}  // namespace

void WorldControlPlacement::AfterLateUpdate() {
  taken_.clear();
  const auto* container = scene().FindObjectOfType<WorldControlsContainer>();
  const float unit = scene().app().UiScale();
  if (container) {
    for (const RectTransform* rect : container->avoid)
      if (rect && rect->gameObject().activeInHierarchy())
        taken_.push_back(Grown(rect->ScreenRect(), container->margin * unit));
  }
  // Index loop: placing a control never adds or removes one, but stay safe if it does.
  // A failing placement is logged like a failing frame hook, and the others go on.
  for (std::size_t i = 0; i < activators_.size(); ++i) {
    try {
      activators_[i]->PlaceControl();
      Fit(*activators_[i]);
    } catch (const std::exception& e) {
      Log::Exception(e);
    }
  }
}

void WorldControlPlacement::Fit(UIInteractiveObjectActivator& activator) {
  IUIWorldControl* control = activator.CurrentWorldControl();
  if (!control) return;
  GameObject& object = control->CurrentTransform().gameObject();
  auto* rect = object.GetComponent<RectTransform>();
  if (!rect || !object.activeInHierarchy()) return;
  const auto* container = scene().FindObjectOfType<WorldControlsContainer>();
  const float gap = (container ? container->margin : 0.f) * scene().app().UiScale();
  Rect box;
  bool any = false;
  Covered(object, box, any);
  if (!any) return;
  const glm::vec4 safe = scene().app().SafeArea();
  const Rect area{{safe.x + gap, safe.y + gap}, {safe.x + safe.z - gap, safe.y + safe.w - gap}};
  const glm::vec2 anchor = rect->ComputeFrame().screenPivot;
  const glm::vec2 shift = ScreenFit::Shift(box, area, taken_);
  if (shift != glm::vec2(0.f)) rect->SetScreenPosition(anchor + shift);
  taken_.push_back(Grown({box.min + shift, box.max + shift}, gap * 0.5f));
  GameObject* pointer = PointerOf(object);
  if (!pointer) return;
  // Shown only when the control left its object: on the edge nearest the object's point.
  const bool moved = std::abs(shift.x) + std::abs(shift.y) > 2.f * scene().app().UiScale();
  pointer->SetActive(moved);
  auto* pointerRect = pointer->GetComponent<RectTransform>();
  if (!moved || !pointerRect) return;
  const Rect placed{box.min + shift, box.max + shift};
  glm::vec2 at = glm::clamp(anchor, placed.min, placed.max);
  if (anchor.x > placed.min.x && anchor.x < placed.max.x && anchor.y > placed.min.y && anchor.y < placed.max.y) {
    at = anchor;  // the object's point is under the control itself
  } else if (anchor.y <= placed.min.y || anchor.y >= placed.max.y) {
    at.y = anchor.y <= placed.min.y ? placed.min.y : placed.max.y;
  } else {
    at.x = anchor.x <= placed.min.x ? placed.min.x : placed.max.x;
  }
  pointerRect->SetScreenPosition(at);
}

}  // namespace shelter::game
