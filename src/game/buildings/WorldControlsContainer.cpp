#include "game/buildings/WorldControlsContainer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIGroup.h"
#include "game/hud/IUIWorldControl.h"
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
// (a choice control's buttons, the shop's upgrade note).
void Covered(const GameObject& object, Rect& into, bool& any) {
  if (!object.activeInHierarchy()) return;
  if (const auto* rect = object.GetComponent<RectTransform>()) {
    const Graphic* graphic = object.GetComponent<Graphic>();
    if (graphic || !any) Grow(into, rect->ScreenRect(), any);
  }
  for (std::size_t i = 0; i < object.childCount(); ++i) Covered(object.child(i), into, any);
}

Rect Grown(const Rect& r, float by) { return {r.min - glm::vec2(by), r.max + glm::vec2(by)}; }

// Where on a placed control's edge its pointer goes: the point of the edge nearest the
// object's screen point (the point itself when the control lies over it).
glm::vec2 EdgeTowards(const Rect& placed, glm::vec2 anchor) {
  glm::vec2 at = glm::clamp(anchor, placed.min, placed.max);
  const bool inside = anchor.x > placed.min.x && anchor.x < placed.max.x && anchor.y > placed.min.y &&
                      anchor.y < placed.max.y;
  if (inside) return anchor;
  if (anchor.y <= placed.min.y || anchor.y >= placed.max.y) {
    at.y = anchor.y <= placed.min.y ? placed.min.y : placed.max.y;
  } else {
    at.x = anchor.x <= placed.min.x ? placed.min.x : placed.max.x;
  }
  return at;
}

}  // namespace

void WorldControlPlacement::AfterLateUpdate() {
  taken_.clear();
  pointed_.clear();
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
      Fit(*activators_[i], container);
    } catch (const std::exception& e) {
      Log::Exception(e);
    }
  }
  if (!container) return;
  // Pointers no moved control took this frame are put away.
  for (std::size_t i = pointed_.size(); i < container->pointers.size(); ++i)
    if (RectTransform* p = container->pointers[i]; p && p->gameObject().activeSelf()) p->gameObject().SetActive(false);
}

void WorldControlPlacement::Fit(UIInteractiveObjectActivator& activator, const WorldControlsContainer* container) {
  IUIWorldControl* control = activator.CurrentWorldControl();
  if (!control) return;
  GameObject& object = control->CurrentTransform().gameObject();
  auto* rect = object.GetComponent<RectTransform>();
  if (!rect || !object.activeInHierarchy()) return;
  const float unit = scene().app().UiScale();
  const float gap = (container ? container->margin : 0.f) * unit;
  Rect box;
  if (!CoveredRect(object, box)) return;
  const glm::vec4 safe = scene().app().SafeArea();
  const Rect area{{safe.x + gap, safe.y + gap}, {safe.x + safe.z - gap, safe.y + safe.w - gap}};
  // Placed on its object, the control's pivot is the object's screen point.
  const glm::vec2 anchor = rect->ComputeFrame().screenPivot;
  const glm::vec2 shift = ScreenFit::Shift(box, area, taken_);
  if (shift != glm::vec2(0.f)) rect->SetScreenPosition(anchor + shift);
  const Rect placed{box.min + shift, box.max + shift};
  taken_.push_back(Grown(placed, gap * 0.5f));
  const bool moved = std::abs(shift.x) + std::abs(shift.y) > 2.f * unit;
  if (moved && container) ShowPointer(*container, object, placed, anchor);
}

void WorldControlPlacement::ShowPointer(const WorldControlsContainer& container, const GameObject& control,
                                        const Rect& placed, glm::vec2 anchor) {
  if (pointed_.size() >= container.pointers.size()) return;
  RectTransform* pointer = container.pointers[pointed_.size()];
  if (!pointer) return;
  pointed_.push_back({&control, pointer});
  if (!pointer->gameObject().activeSelf()) pointer->gameObject().SetActive(true);
  pointer->SetScreenPosition(EdgeTowards(placed, anchor));
  // It fades with its control.
  if (auto* group = pointer->GetComponent<UIGroup>()) group->alpha = UIGroup::Effective(control).alpha;
}

bool WorldControlPlacement::CoveredRect(const GameObject& control, Rect& out) {
  bool any = false;
  Covered(control, out, any);
  return any;
}

const RectTransform* WorldControlPlacement::PointerOf(const GameObject& control) const {
  for (const Pointed& p : pointed_)
    if (p.control == &control) return p.pointer;
  return nullptr;
}

}  // namespace shelter::game
