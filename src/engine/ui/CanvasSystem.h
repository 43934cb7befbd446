#pragma once
// The scene's canvases and the UI pass of the frame. In AfterLateUpdate (after every
// LateUpdate, so positions set by late-frame code are in) it folds outside Transform moves
// into the rectangles, runs the layout groups and size fitters, and writes the resolved
// positions back into the Transforms. What the front end draws and what the next frame's
// taps hit is therefore the state of the end of the frame.
//
// A canvas is laid out again only when something its layout reads has changed since its
// last layout: an element's anchors, pivot, position, size or scale (also through its
// Transform), an object shown or hidden, a fitter's or group's settings, a label's text
// size, the screen size or the safe area. Each canvas keeps its elements with their
// layout components, found once (again when the scene's hierarchy changes), and the
// values its last layout left, so a steady UI costs one comparison per element.
#include "engine/core/Scene.h"
#include "engine/ui/SpriteSheet.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace shelter {

class Canvas;
class ContentSizeFitter;
class GameObject;
class HorizontalLayoutGroup;
class Label;
class RectTransform;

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
  // How many times a canvas has been laid out (for tests and benchmarks).
  std::uint64_t layoutCount() const { return layoutCount_; }

  SpriteSheet& sprites() { return sprites_; }
  const SpriteSheet& sprites() const { return sprites_; }

 private:
  // One element of a canvas with the components its layout reads.
  struct Element {
    GameObject* object;
    RectTransform* rect;
    ContentSizeFitter* fitter;
    HorizontalLayoutGroup* group;
    Label* label;
    bool operator==(const Element&) const = default;
  };
  // What the layout of one element reads, as flat values compared in one go.
  using ElementInputs = std::array<float, 30>;
  struct CanvasCache {
    Canvas* canvas = nullptr;
    std::uint64_t hierarchy = 0;
    bool built = false;
    std::vector<Element> elements;
    std::vector<ElementInputs> inputs;
    std::array<float, 6> screen{};
  };

  void Sort();
  CanvasCache& CacheOf(Canvas& canvas);
  void Collect(CanvasCache& cache, RectTransform& root);
  static void CollectBelow(std::vector<Element>& out, GameObject& object);
  static void Capture(const Element& element, ElementInputs& out);
  std::array<float, 6> ScreenInputs() const;
  bool Changed(const CanvasCache& cache) const;
  void Layout(Canvas& canvas);

  std::vector<Canvas*> canvases_;
  std::vector<CanvasCache> caches_;
  std::vector<Element> scratch_;
  std::uint64_t layoutCount_ = 0;
  SpriteSheet sprites_;
};

}  // namespace shelter
