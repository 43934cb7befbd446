#pragma once
// Fades its owner's world control in while the hero touches it and the owner offers its
// action, keeps the control over the object on screen, and hands the control back to the
// owner once it has faded out. The owner is the IUIInteractiveObject on the same object.
//
// An activator far from the hero, with nothing shown and nothing to fade, is idle: its
// frame step would change nothing, so it leaves the frame pass until the hero touches it.
// A held control is placed on the screen after the cameras have moved in the frame
// (WorldControlPlacement), so it does not trail its object while the camera follows.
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

class UIInteractiveObjectActivator final : public Component, public ITouchInteractiveObject, public ITouchReach {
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
  void OnDestroy() override;

  float Distance(Hero& hero) override;
  bool IsAvailable(Hero& hero) override;
  void OnTouch(Hero& hero) override;
  void OnUnTouch() override;
  // Around the registered position (a static object) or the live one, within reach.
  TouchArea GetTouchArea() const override;

  // Puts the held control over the object on the screen; run once a frame after the
  // cameras have moved.
  void PlaceControl();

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
  void RefreshIdle();
  void SetPlaced(bool placed);

  WorldControlsContainer* worldControlsContainer = nullptr;
  Location* location = nullptr;
  // Controls are scene objects: one destroyed behind the activator's back is forgotten.
  WeakRef<Object> currentWorldControlLife;
  bool reportedNoControl = false;
  bool placed = false;
};

}  // namespace shelter::game
