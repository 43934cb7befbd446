#pragma once
// The scene's canvases and the UI pass of the frame. In AfterLateUpdate (after every
// LateUpdate, so positions set by late-frame code are in) it folds outside Transform moves
// into the rectangles, runs the layout groups and size fitters, and writes the resolved
// positions back into the Transforms. What the front end draws and what the next frame's
// taps hit is therefore the state of the end of the frame.
#include "engine/core/Scene.h"
#include "engine/ui/SpriteSheet.h"

#include <span>
#include <vector>

namespace shelter {

class Canvas;

class CanvasSystem final : public SceneSystem {
 public:
  explicit CanvasSystem(Scene& scene) : SceneSystem(scene) {}
  int Order() const override { return 50; }
  void AfterLateUpdate() override { UpdateLayout(); }

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  // Enabled canvases, bottom first (ascending sortingOrder, then enabling order).
  std::span<Canvas* const> canvases();

  // The UI pass, also callable between frames (tools, tests, after building a UI in code).
  void UpdateLayout();

  SpriteSheet& sprites() { return sprites_; }
  const SpriteSheet& sprites() const { return sprites_; }

 private:
  void Sort();

  std::vector<Canvas*> canvases_;
  SpriteSheet sprites_;
};

}  // namespace shelter
