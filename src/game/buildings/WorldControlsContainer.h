#pragma once
// The screen-overlay rectangle every world control is parented under, one per scene.
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

#include "engine/ui/Rect.h"

#include <vector>

namespace shelter {
class RectTransform;
}

namespace shelter::game {

class UIInteractiveObjectActivator;

class WorldControlsContainer final : public Component {
 public:
  // The HUD's own rectangles, which no world control may cover (inactive ones are skipped).
  std::vector<RectTransform*> avoid;
  // Screen pixels kept clear round the safe area's edge and round what is avoided, per UI unit.
  float margin = 8.f;
  // Marks a moved control puts on its edge towards its object, one per control moved at
  // once; children of this container, authored before the controls so they draw beneath.
  std::vector<RectTransform*> pointers;

  void Awake() override;

  // Null when the container's object has no UI rectangle (logged when it wakes).
  RectTransform* CurrentRectTranform() const;
};

// Places the world controls that activators hold over their objects on the screen, once
// a frame after the cameras have followed their targets (and before the UI is laid out),
// so a control stays on its object while the camera moves. Only activators holding a
// control are listed.
//
// As a last step each control is moved, by as little as it takes, to lie whole inside
// the safe area and clear of the HUD's rectangles and of the controls placed before it,
// so no button is cut off or covered; one that fits stays on its object. A moved control
// gets one of the container's pointers on its edge towards the object.
class WorldControlPlacement final : public SceneSystem {
 public:
  using SceneSystem::SceneSystem;
  // After the cameras (-100), before the UI layout (50).
  int Order() const override { return 40; }
  void AfterLateUpdate() override;

  void Add(UIInteractiveObjectActivator& activator);
  void Remove(UIInteractiveObjectActivator& activator);
  std::size_t count() const { return activators_.size(); }
  // What a control covers on the screen (screen pixels): its own rectangle and every drawn
  // part below it. False when it has no rectangle at all.
  static bool CoveredRect(const GameObject& control, Rect& out);
  // The pointer shown for a control this frame, or none (the control sits on its object).
  const RectTransform* PointerOf(const GameObject& control) const;

 private:
  void Fit(UIInteractiveObjectActivator& activator, const WorldControlsContainer* container);
  void ShowPointer(const WorldControlsContainer& container, const GameObject& control, const Rect& placed,
                   glm::vec2 anchor);

  std::vector<UIInteractiveObjectActivator*> activators_;
  // Rectangles to keep clear this frame: the HUD's, then each control placed so far.
  // Kept between frames so a steady frame allocates nothing.
  std::vector<Rect> taken_;
  struct Pointed {
    const GameObject* control;
    RectTransform* pointer;
  };
  std::vector<Pointed> pointed_;
};

}  // namespace shelter::game
