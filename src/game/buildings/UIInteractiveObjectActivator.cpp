/*
 * Update drives everything here: the flag set by OnTouch and the owner's availability decide
 * whether the fade level rises or falls, and that level decides when a control is taken, updated
 * or handed back. The control pointer is paired with a weak reference, so outside Update it is
 * read through CurrentWorldControl, which gives null once the control's object is gone. SetPlaced
 * keeps the scene's WorldControlPlacement list in step with that, and the placement pass then
 * calls PlaceControl later in the frame.
 */
#include "game/buildings/UIInteractiveObjectActivator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/ui/RectTransform.h"
#include "game/buildings/ActionPreview.h"
#include "game/hud/IUIInteractiveObject.h"
#include "game/hud/IUIWorldControl.h"
#include "game/buildings/PossibleActionIndicator.h"
#include "game/buildings/WorldControlsContainer.h"
#include "game/hero/Hero.h"
#include "game/hero/Location.h"
#include "game/utilities/CanvasUtilities.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace shelter::game {

void UIInteractiveObjectActivator::Inject(Injector& in) {
  in.Optional(worldControlsContainer);
  in.Optional(location);
}

void UIInteractiveObjectActivator::Awake() {
  currentInteractiveObject = GetComponent<IUIInteractiveObject>();
  if (!currentInteractiveObject)
    Log::Errorf("UIInteractiveObjectActivator \"{}\" has no IUIInteractiveObject on its object; it offers nothing",
                gameObject().path());
  // The negated comparison also catches NaN. Fade divides by this value, and an infinite duration
  // would give a step of 0 that never moves the fade.
  if (!(fadeDuration > 0.f) || !std::isfinite(fadeDuration)) {
    Log::Errorf("UIInteractiveObjectActivator \"{}\" has fadeDuration {}; {} is used", gameObject().path(),
                fadeDuration, kDefaultFadeDuration);
    fadeDuration = kDefaultFadeDuration;
  }
  if (!worldControlsContainer)
    Log::Errorf("UIInteractiveObjectActivator \"{}\" finds no WorldControlsContainer; its control is not placed",
                gameObject().path());
}

void UIInteractiveObjectActivator::OnEnable() {
  // Read again at each enable, so a static object moved while disabled registers where it stands
  // now.
  positionFixed = gameObject().isStatic;
  if (positionFixed) registeredPosition = transform().position();
  if (!location) {
    Log::Errorf("UIInteractiveObjectActivator \"{}\" has no Location to register with", gameObject().path());
    return;
  }
  location->AddTouchInteractiveObject(this);
  registered = true;
}

void UIInteractiveObjectActivator::OnDisable() {
  SetPlaced(false);
  // OnEnable returns early without a Location, so this flag also keeps the null pointer from being
  // used below.
  if (!registered) return;
  location->RemoveTouchInteractiveObject(this);
  registered = false;
}

// The placement list holds raw pointers, so an entry must not outlive this object. If OnDisable
// has already removed it, this does nothing.
void UIInteractiveObjectActivator::OnDestroy() { SetPlaced(false); }

TouchArea UIInteractiveObjectActivator::GetTouchArea() const {
  return {positionFixed ? nullptr : &transform(), registeredPosition, interactiveDistance};
}

void UIInteractiveObjectActivator::Start() {
  if (actionPreview) actionPreview->SetVisibility(0.f, false);
}

glm::vec3 UIInteractiveObjectActivator::Position() const {
  return positionFixed ? registeredPosition : transform().position();
}

float UIInteractiveObjectActivator::Distance(Hero& hero) { return glm::distance(hero.transform().position(), Position()); }

bool UIInteractiveObjectActivator::IsAvailable(Hero& hero) {
  if (!currentInteractiveObject || !currentInteractiveObject->IsAvailable()) return false;
  return Distance(hero) < interactiveDistance;
}

void UIInteractiveObjectActivator::OnTouch(Hero& /*hero*/) {
  isTouched = true;
  // An idle activator gets no Update and cannot wake itself, so the touch has to do it.
  SetFrameIdle(false);
}

// Only the flag changes: Update is still running at this point, fades the control out, and goes
// idle afterwards.
void UIInteractiveObjectActivator::OnUnTouch() { isTouched = false; }

IUIWorldControl* UIInteractiveObjectActivator::CurrentWorldControl() const {
  if (!currentWorldControl) return nullptr;
  return currentWorldControlLife ? currentWorldControl : nullptr;
}

void UIInteractiveObjectActivator::Update() {
  if (!currentInteractiveObject) return;
  // A dead control is forgotten before any step below can call it. If the fade level is still
  // above 0, ShowControl asks the owner for a new one in this same frame.
  if (currentWorldControl && !currentWorldControlLife) currentWorldControl = nullptr;
  const bool showing = isTouched && currentInteractiveObject->IsAvailable();
  Fade(showing);
  // The exact comparison with 0 works because Fade clamps and snaps the level to its ends.
  if (!showing && visibilityUI == 0.f && currentWorldControl) HandBackControl();
  if (visibilityUI != 0.f) ShowControl(showing);
  UpdatePreview(showing);
  UpdateIndicator(showing);
  // Comes after the steps that may take or hand back a control, so the placement pass sees this
  // frame's result.
  SetPlaced(CurrentWorldControl() != nullptr);
  RefreshIdle();
}

// Idle while a frame step would do nothing: untouched, faded out with no control, and no
// indicator or preview to keep in step (those are looked at every frame).
void UIInteractiveObjectActivator::RefreshIdle() {
  SetFrameIdle(!isTouched && visibilityUI == 0.f && !currentWorldControl && !possibleActionIndicator && !actionPreview);
}

void UIInteractiveObjectActivator::SetPlaced(bool value) {
  // WorldControlPlacement::Add does not look for duplicates, so this check is what keeps the
  // activator listed at most once.
  if (placed == value) return;
  placed = value;
  auto& placement = scene().System<WorldControlPlacement>();
  if (value) {
    placement.Add(*this);
  } else {
    placement.Remove(*this);
  }
}

void UIInteractiveObjectActivator::Fade(bool showing) {
  // With a fadeDuration of 0.3, a frame of 0.03 s moves the level by 0.1. A change of direction
  // continues from the current level: losing the touch at 0.6 gives 0.5 on the next such frame,
  // with no jump.
  const float step = scene().time().deltaTime() / fadeDuration;
  visibilityUI = std::clamp(visibilityUI + (showing ? step : -step), 0.f, 1.f);
  // Frame steps rarely sum to the fade exactly in floats (3 x 0.1 / 0.3 is 0.99999994);
  // a level this close to an end is that end, so a full fade takes fadeDuration seconds.
  if (visibilityUI > 1.f - kFadeSnap) visibilityUI = 1.f;
  if (visibilityUI < kFadeSnap) visibilityUI = 0.f;
}

void UIInteractiveObjectActivator::ShowControl(bool showing) {
  if (!currentWorldControl) TakeControl();
  if (!currentWorldControl) return;
  currentWorldControl->SetVisibility(visibilityUI, showing);
}

void UIInteractiveObjectActivator::TakeControl() {
  IUIWorldControl* control = currentInteractiveObject->GetUIWorldControl();
  if (!control) {
    // Logged once per activator, although ShowControl asks the owner again every frame while the
    // level is above 0.
    if (!reportedNoControl)
      Log::Errorf("UIInteractiveObjectActivator \"{}\": its owner gave no control", gameObject().path());
    reportedNoControl = true;
    return;
  }
  currentWorldControl = control;
  // The interface is not itself an Object, so the cast finds the scene object behind it, or gives
  // null when there is none.
  currentWorldControlLife.Reset(dynamic_cast<Object*>(control));
  if (!currentWorldControlLife) currentWorldControlLife.Reset(&gameObject());  // not a scene object: lives with us
  if (worldControlsContainer) control->CurrentTransform().SetParent(&worldControlsContainer->transform(), false);
}

void UIInteractiveObjectActivator::HandBackControl() {
  // Both references are dropped before the owner disposes of the control, so nothing here still
  // points at it during that call.
  currentWorldControl = nullptr;
  currentWorldControlLife.Reset();
  currentInteractiveObject->DisposeUIWorldControl();
}

void UIInteractiveObjectActivator::UpdatePreview(bool showing) {
  // Unlike the control, which gets the new level every frame, the preview is called only while its
  // shown state differs from the wanted one.
  if (!actionPreview || actionPreview->IsShown() == showing) return;
  actionPreview->SetVisibility(visibilityUI, showing);
}

void UIInteractiveObjectActivator::UpdateIndicator(bool showing) {
  if (!possibleActionIndicator) return;
  // The indicator marks an action that is on offer but not touched. It hides when the control
  // takes over and also when the owner has nothing to offer.
  if (!showing && currentInteractiveObject->IsAvailable()) {
    possibleActionIndicator->Show();
  } else {
    possibleActionIndicator->Hide();
  }
}

// Computes the position afresh each frame, which also discards the shift
// WorldControlPlacement::Fit may have added the frame before. Fit runs right after this and takes
// the control's pivot as the object's screen point.
void UIInteractiveObjectActivator::PlaceControl() {
  IUIWorldControl* control = CurrentWorldControl();
  if (!control || !worldControlsContainer) return;
  const RectTransform* rect = worldControlsContainer->CurrentRectTranform();
  if (!rect) return;
  // Height is added along world Y before projecting: an object at (2, 0, 5) with height 1 is
  // anchored at (2, 1, 5).
  const glm::vec3 anchor = Position() + glm::vec3(0.f, height, 0.f);
  const glm::vec2 point = CanvasUtilities::WorldToPointInOverlayRectangle(anchor, *rect);
  control->CurrentTransform().SetLocalPosition({point.x, point.y, 0.f});
}

}  // namespace shelter::game
