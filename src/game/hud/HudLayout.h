#pragma once
// Keeps the HUD's top bar apart on every screen shape. Wide, it is the authored bar: the
// resource labels stacked top left, the level panel centred, the button row top right.
// When the level panel would touch either neighbour (an upright phone, a narrow browser),
// the buttons stand in a column at the right edge and the level panel moves beside the
// labels where it still fits, else under them, as wide as is left. On a short screen (a
// phone lying down), where the stacked labels would take more than `shortShare` of the
// height, the labels stand side by side instead, the level panel beside them and the
// buttons in a column, so the bar is one label high. Everything is in UI units of its own
// rectangle (the safe area), so it follows the safe area and the UI scale; it re-arranges
// only when the inputs change, and never shrinks text.
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

#include <vector>

namespace shelter {
class HorizontalLayoutGroup;
class RectTransform;
}  // namespace shelter

namespace shelter::game {

class HudLayout final : public Component {
 public:
  RectTransform* resources = nullptr;  // holds the resource labels, stacked from its top
  RectTransform* level = nullptr;      // the level panel
  RectTransform* buttons = nullptr;    // the button row (a HorizontalLayoutGroup)
  float margin = 16.f;
  float spacing = 8.f;
  // The width kept for the resource labels, whatever their counts read: the bar does not
  // jump as a count grows, and it comes out the same whichever font measures the text
  // (a headless run and the window it replays).
  float resourcesWidth = 210.f;
  // The share of the height the stacked labels may take before a short screen lines them up.
  float shortShare = 0.25f;
  // The level panel is never made narrower than this (its text and bar stay readable).
  float minLevelWidth = 200.f;

  void Start() override;
  void LateUpdate() override;

  bool narrow() const { return narrow_; }
  // The labels side by side (a short screen).
  bool lined() const { return lined_; }
  // Lays the bar out for the rectangle's current size; LateUpdate calls it every frame.
  void Arrange();

 private:
  glm::vec2 StackedSize() const;
  // Places the labels at their authored offsets, or side by side; returns the holder's size
  // (`stacked` when they stand at their offsets).
  glm::vec2 PlaceLabels(bool lined, glm::vec2 stacked);
  bool Lined(float width, float height, glm::vec2 stacked);
  void Wide();
  void Narrow(glm::vec2 resourcesSize, float width);
  void Beside(glm::vec2 resourcesSize, float width);
  void ColumnOfButtons(bool column);
  float ColumnWidth() const;

  RectTransform* rect_ = nullptr;
  HorizontalLayoutGroup* row_ = nullptr;
  glm::vec2 levelSize_{0.f};
  glm::vec2 rowSize_{0.f};
  // The labels' authored offsets, by child index (read at start).
  std::vector<glm::vec2> authored_;
  bool started_ = false;
  bool narrow_ = false;
  bool lined_ = false;
};

}  // namespace shelter::game
