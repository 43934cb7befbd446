#include "game/hud/HudLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace shelter::game {
namespace {

// Writes only on a change, so an unchanged bar does not make the canvas lay out again.
template <class T>
void Set(T& field, const T& value) {
  if (field != value) field = value;
}

void PlaceTopLeft(RectTransform& r, glm::vec2 topLeft) {
  Set(r.anchorMin, glm::vec2(0.f, 1.f));
  Set(r.anchorMax, glm::vec2(0.f, 1.f));
  Set(r.anchoredPosition, glm::vec2(topLeft.x + r.pivot.x * r.sizeDelta.x, topLeft.y - (1.f - r.pivot.y) * r.sizeDelta.y));
}

}  // namespace

void HudLayout::Start() {
  rect_ = GetComponent<RectTransform>();
  if (!rect_ || !resources || !level || !buttons) {
    Log::Errorf("HudLayout \"{}\" lacks its rectangle, resources, level or buttons; the HUD keeps its authored layout",
                gameObject().path());
    return;
  }
  row_ = buttons->GetComponent<HorizontalLayoutGroup>();
  levelSize_ = level->sizeDelta;
  rowSize_ = buttons->sizeDelta;
  started_ = true;
  Arrange();
}

void HudLayout::LateUpdate() {
  if (started_) Arrange();
}

// The labels sit at fixed offsets below the holder's top left: the holder is made as tall
// as they reach, and resourcesWidth wide.
glm::vec2 HudLayout::ResourcesSize() const {
  glm::vec2 size(resourcesWidth, 0.f);
  const GameObject& holder = resources->gameObject();
  for (std::size_t i = 0; i < holder.childCount(); ++i) {
    const GameObject& child = holder.child(i);
    const auto* r = child.GetComponent<RectTransform>();
    if (!r || !child.activeSelf()) continue;
    size.y = std::max(size.y, -r->anchoredPosition.y + r->pivot.y * r->sizeDelta.y);
  }
  return size;
}

void HudLayout::Arrange() {
  const float width = rect_->ComputeFrame().size.x;
  const glm::vec2 res = ResourcesSize();
  Set(resources->pivot, glm::vec2(0.f, 1.f));
  Set(resources->sizeDelta, res);
  PlaceTopLeft(*resources, {margin, -margin});
  // The centred panel must clear the labels on its left and the row on its right.
  const float half = width * 0.5f;
  const bool fits = margin + res.x + spacing <= half - levelSize_.x * 0.5f &&
                    half + levelSize_.x * 0.5f + spacing <= width - margin - rowSize_.x;
  narrow_ = !fits;
  if (fits) {
    Wide(res);
  } else {
    Narrow(res, width);
  }
}

void HudLayout::Wide(glm::vec2 /*resourcesSize*/) {
  ColumnOfButtons(false);
  Set(level->anchorMin, glm::vec2(0.5f, 1.f));
  Set(level->anchorMax, glm::vec2(0.5f, 1.f));
  Set(level->pivot, glm::vec2(0.5f, 1.f));
  Set(level->sizeDelta, levelSize_);
  Set(level->anchoredPosition, glm::vec2(0.f, -margin));
}

void HudLayout::Narrow(glm::vec2 resourcesSize, float width) {
  ColumnOfButtons(true);
  const float column = buttons->sizeDelta.x;
  const float room = width - 2.f * margin - column - spacing;
  Set(level->pivot, glm::vec2(0.f, 1.f));
  Set(level->sizeDelta, glm::vec2(std::min(levelSize_.x, std::max(room, 0.f)), levelSize_.y));
  PlaceTopLeft(*level, {margin, -(margin + resourcesSize.y + spacing)});
}

// The row's buttons stacked top down at the right edge, or the authored row.
void HudLayout::ColumnOfButtons(bool column) {
  Set(buttons->anchorMin, glm::vec2(1.f, 1.f));
  Set(buttons->anchorMax, glm::vec2(1.f, 1.f));
  Set(buttons->pivot, glm::vec2(1.f, 1.f));
  Set(buttons->anchoredPosition, glm::vec2(-margin, -margin));
  if (row_ && row_->enabled() == column) row_->SetEnabled(!column);
  if (!column) {
    Set(buttons->sizeDelta, rowSize_);
    return;
  }
  const GameObject& holder = buttons->gameObject();
  float y = 0.f;
  float widest = 0.f;
  for (std::size_t i = 0; i < holder.childCount(); ++i) {
    const GameObject& child = holder.child(i);
    auto* r = child.GetComponent<RectTransform>();
    if (!r || !child.activeSelf()) continue;
    if (y > 0.f) y += spacing;
    PlaceTopLeft(*r, {0.f, -y});
    y += r->sizeDelta.y;
    widest = std::max(widest, r->sizeDelta.x);
  }
  Set(buttons->sizeDelta, glm::vec2(widest, y));
}

}  // namespace shelter::game
