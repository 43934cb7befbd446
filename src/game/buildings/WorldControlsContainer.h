#pragma once
// The screen-overlay rectangle every world control is parented under, one per scene.
#include "engine/core/Component.h"
#include "engine/core/Scene.h"

#include <vector>

namespace shelter {
class RectTransform;
}

namespace shelter::game {

class UIInteractiveObjectActivator;

class WorldControlsContainer final : public Component {
 public:
  void Awake() override;

  // Null when the container's object has no UI rectangle (logged when it wakes).
  RectTransform* CurrentRectTranform() const;
};

// Places the world controls that activators hold over their objects on the screen, once
// a frame after the cameras have followed their targets (and before the UI is laid out),
// so a control stays on its object while the camera moves. Only activators holding a
// control are listed.
class WorldControlPlacement final : public SceneSystem {
 public:
  using SceneSystem::SceneSystem;
  // After the cameras (-100), before the UI layout (50).
  int Order() const override { return 40; }
  void AfterLateUpdate() override;

  void Add(UIInteractiveObjectActivator& activator);
  void Remove(UIInteractiveObjectActivator& activator);
  std::size_t count() const { return activators_.size(); }

 private:
  std::vector<UIInteractiveObjectActivator*> activators_;
};

}  // namespace shelter::game
