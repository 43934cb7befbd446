#pragma once
// Keeps the HUD's top bar apart on every screen shape. Wide, it is the authored bar: the
// resource labels top left, the level panel centred, the button row top right. When the
// level panel would touch either neighbour (an upright phone, a narrow browser), the
// buttons stand in a column at the right edge and the level panel moves under the
// labels, as wide as is left. Everything is in UI units of its own rectangle (the safe
// area), so it follows the safe area and the UI scale; it re-arranges only when the
// inputs change, and never shrinks text.
#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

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

  void Start() override;
  void LateUpdate() override;

  bool narrow() const { return narrow_; }
  // Lays the bar out for the rectangle's current size; LateUpdate calls it every frame.
  void Arrange();

 private:
  glm::vec2 ResourcesSize() const;
  void Wide(glm::vec2 resourcesSize);
  void Narrow(glm::vec2 resourcesSize, float width);
  void ColumnOfButtons(bool column);

  RectTransform* rect_ = nullptr;
  HorizontalLayoutGroup* row_ = nullptr;
  glm::vec2 levelSize_{0.f};
  glm::vec2 rowSize_{0.f};
  bool started_ = false;
  bool narrow_ = false;
};

}  // namespace shelter::game
