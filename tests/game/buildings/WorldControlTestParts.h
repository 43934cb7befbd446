/*
 * Lets tests drive world-control code and then read back what it asked for: the owner hands out
 * one recording control, and the recorders keep their visibility calls in arrival order.
 */
#pragma once
// Stand-ins for an owner of a world control and its control, which record what the
// activator asks of them, and a scene part holding the screen-space container.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/buildings/ActionPreview.h"
#include "game/hud/IUIInteractiveObject.h"
#include "game/hud/IUIWorldControl.h"
#include "game/buildings/WorldControlsContainer.h"

#include <utility>
#include <vector>

namespace shelter::game::testing {

// Both recorders fill this by position as {val, isShowing}, so the field order matters.
struct VisibilityCall {
  float val;
  bool isShowing;
};

class RecordingControl final : public Component, public IUIWorldControl {
 public:
  Transform& CurrentTransform() override { return transform(); }
  void SetVisibility(float val, bool isShowing) override { calls.push_back({val, isShowing}); }
  std::vector<VisibilityCall> calls;
};

class StandInOwner final : public Component, public IUIInteractiveObject {
 public:
  bool available = true;
  int gets = 0;
  int disposes = 0;
  RecordingControl* control = nullptr;

  IUIWorldControl* GetUIWorldControl() override {
    // Counts requests, not creations: three calls leave gets at 3 but still one control, made on
    // the first call and reactivated on later ones.
    ++gets;
    if (!control) control = &scene().CreateObject("Control").AddComponent<RecordingControl>();
    control->gameObject().SetActive(true);
    return control;
  }
  void DisposeUIWorldControl() override {
    ++disposes;
    // Only deactivates the object, so the recorded calls stay readable and the next get reuses it.
    // Needs an earlier GetUIWorldControl, since control starts null.
    control->gameObject().SetActive(false);
  }
  bool IsAvailable() override { return available; }
};

class RecordingPreview final : public ActionPreview {
 public:
  void SetVisibility(float val, bool isShowing) override {
    calls.push_back({val, isShowing});
    isShown = isShowing;
  }
  std::vector<VisibilityCall> calls;
};

inline WorldControlsContainer& AddControlsContainer(Scene& scene) {
  GameObject& canvas = scene.CreateObject("WorldControls");
  // Added before the container, so the rect is already on the object when the container arrives.
  canvas.AddComponent<RectTransform>();
  return canvas.AddComponent<WorldControlsContainer>();
}

}  // namespace shelter::game::testing
