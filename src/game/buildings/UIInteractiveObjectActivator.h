#pragma once
// Fades its owner's world control in while the hero touches it and the owner offers its
// action, keeps the control over the object on screen, and hands the control back to the
// owner once it has faded out. The owner is the IUIInteractiveObject on the same object.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/hero/ITouchInteractiveObject.h"

#include <glm/vec3.hpp>

namespace shelter::game {

class ActionPreview;
class IUIInteractiveObject;
class IUIWorldControl;
class Location;
class PossibleActionIndicator;
class WorldControlsContainer;

class UIInteractiveObjectActivator final : public Component, public ITouchInteractiveObject {
 public:
  // Editor-set: the hero must be strictly closer than this.
  float interactiveDistance = 3.f;

 private:
  // Frame-hot state next: the hero weighs every activator each frame. A static object
  // (which does not move) has its position read once, when it registers.
  glm::vec3 registeredPosition{0.f};
  bool positionFixed = false;
  bool isTouched = false;
  bool registered = false;
  float visibilityUI = 0.f;
  IUIInteractiveObject* currentInteractiveObject = nullptr;
  IUIWorldControl* currentWorldControl = nullptr;

 public:
  static constexpr float kDefaultFadeDuration = 0.3f;
  static constexpr float kFadeSnap = 1e-5f;

  // Editor-set.
  float height = 1.f;
  float fadeDuration = kDefaultFadeDuration;
  PossibleActionIndicator* possibleActionIndicator = nullptr;
  ActionPreview* actionPreview = nullptr;

  void Inject(Injector& in) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  float Distance(Hero& hero) override;
  bool IsAvailable(Hero& hero) override;
  void OnTouch(Hero& hero) override;
  void OnUnTouch() override;

  bool IsTouched() const { return isTouched; }
  float VisibilityUI() const { return visibilityUI; }
  IUIWorldControl* CurrentWorldControl() const;

 private:
  void Fade(bool showing);
  void ShowControl(bool showing);
  void TakeControl();
  void HandBackControl();
  void UpdatePreview(bool showing);
  void UpdateIndicator(bool showing);
  glm::vec3 Position() const;

  WorldControlsContainer* worldControlsContainer = nullptr;
  Location* location = nullptr;
  // Controls are scene objects: one destroyed behind the activator's back is forgotten.
  WeakRef<Object> currentWorldControlLife;
  bool reportedNoControl = false;
};

}  // namespace shelter::game
