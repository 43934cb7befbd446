#pragma once
// Lines up the active children of its object from left to right with `spacing` between
// them, inside `padding`, aligned as `childAlignment` says. Children are anchored to the
// top left of this rectangle; their widths and heights stay theirs unless the group is
// told to control them, in which case they take their preferred sizes (a label's text
// size, a nested group's content). The UI pass applies it whenever its canvas changed;
// LayoutRebuilder::ForceRebuildLayoutImmediate applies it at once.
#include "engine/core/Component.h"

#include <glm/vec2.hpp>

namespace shelter {

class RectTransform;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

struct RectOffset {
  float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
};

class HorizontalLayoutGroup : public Component {
 public:
  float spacing = 0.f;
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  bool childControlWidth = false;
  bool childControlHeight = false;

  // Places the children; called by the layout pass.
  void SetLayout();
  // The size that holds every child with padding and spacing.
  glm::vec2 PreferredSize() const;
};

}  // namespace shelter
