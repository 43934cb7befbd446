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
  const GameObject& holder = resources->gameObject();
  authored_.assign(holder.childCount(), glm::vec2(0.f));
  for (std::size_t i = 0; i < holder.childCount(); ++i)
    if (const auto* r = holder.child(i).GetComponent<RectTransform>()) authored_[i] = r->anchoredPosition;
  started_ = true;
  Arrange();
}

void HudLayout::LateUpdate() {
  if (started_) Arrange();
}

// The labels sit at fixed offsets below the holder's top left: stacked, the holder is as
// tall as they reach, and resourcesWidth wide.
glm::vec2 HudLayout::StackedSize() const {
  glm::vec2 size(resourcesWidth, 0.f);
  const GameObject& holder = resources->gameObject();
  for (std::size_t i = 0; i < holder.childCount() && i < authored_.size(); ++i) {
    const GameObject& child = holder.child(i);
    const auto* r = child.GetComponent<RectTransform>();
    if (!r || !child.activeSelf()) continue;
    size.y = std::max(size.y, -authored_[i].y + r->pivot.y * r->sizeDelta.y);
  }
  return size;
}

// Side by side, each label keeps resourcesWidth, for the same reason the stack does.
glm::vec2 HudLayout::PlaceLabels(bool lined, glm::vec2 stacked) {
  const GameObject& holder = resources->gameObject();
  glm::vec2 size(0.f);
  for (std::size_t i = 0; i < holder.childCount() && i < authored_.size(); ++i) {
    const GameObject& child = holder.child(i);
    auto* r = child.GetComponent<RectTransform>();
    if (!r || !child.activeSelf()) continue;
    if (!lined) {
      Set(r->anchoredPosition, authored_[i]);
      continue;
    }
    if (size.x > 0.f) size.x += spacing;
    Set(r->anchoredPosition, glm::vec2(size.x + r->pivot.x * r->sizeDelta.x, -(1.f - r->pivot.y) * r->sizeDelta.y));
    size.x += resourcesWidth;
    size.y = std::max(size.y, r->sizeDelta.y);
  }
  return lined ? size : stacked;
}

// A short screen whose width holds the labels in a row, the level panel at its least and
// the column of buttons.
bool HudLayout::Lined(float width, float height, glm::vec2 stacked) {
  if (margin + stacked.y <= shortShare * height) return false;
  const GameObject& holder = resources->gameObject();
  float row = 0.f;
  for (std::size_t i = 0; i < holder.childCount(); ++i)
    if (holder.child(i).activeSelf() && holder.child(i).GetComponent<RectTransform>())
      row += (row > 0.f ? spacing : 0.f) + resourcesWidth;
  return width - 2.f * margin - 2.f * spacing - row - ColumnWidth() >= minLevelWidth;
}

float HudLayout::ColumnWidth() const {
  const GameObject& holder = buttons->gameObject();
  float widest = 0.f;
  for (std::size_t i = 0; i < holder.childCount(); ++i)
    if (const auto* r = holder.child(i).GetComponent<RectTransform>(); r && holder.child(i).activeSelf())
      widest = std::max(widest, r->sizeDelta.x);
  return widest;
}

void HudLayout::Arrange() {
  const glm::vec2 frame = rect_->ComputeFrame().size;
  const float width = frame.x;
  const glm::vec2 stacked = StackedSize();
  lined_ = Lined(width, frame.y, stacked);
  const glm::vec2 res = PlaceLabels(lined_, stacked);
  Set(resources->pivot, glm::vec2(0.f, 1.f));
  Set(resources->sizeDelta, res);
  PlaceTopLeft(*resources, {margin, -margin});
  if (lined_) {
    narrow_ = false;
    ColumnOfButtons(true);
    Beside(res, width);
    return;
  }
  // The centred panel must clear the labels on its left and the row on its right.
  const float half = width * 0.5f;
  const bool fits = margin + res.x + spacing <= half - levelSize_.x * 0.5f &&
                    half + levelSize_.x * 0.5f + spacing <= width - margin - rowSize_.x;
  narrow_ = !fits;
  if (fits) {
    Wide();
  } else {
    Narrow(res, width);
  }
}

void HudLayout::Wide() {
  ColumnOfButtons(false);
  Set(level->anchorMin, glm::vec2(0.5f, 1.f));
  Set(level->anchorMax, glm::vec2(0.5f, 1.f));
  Set(level->pivot, glm::vec2(0.5f, 1.f));
  Set(level->sizeDelta, levelSize_);
  Set(level->anchoredPosition, glm::vec2(0.f, -margin));
}

// The level panel between the labels and the column of buttons, centred in that room.
void HudLayout::Beside(glm::vec2 resourcesSize, float width) {
  const float left = margin + resourcesSize.x + spacing;
  const float room = width - margin - buttons->sizeDelta.x - spacing - left;
  const float panel = std::min(levelSize_.x, std::max(room, 0.f));
  Set(level->pivot, glm::vec2(0.f, 1.f));
  Set(level->sizeDelta, glm::vec2(panel, levelSize_.y));
  PlaceTopLeft(*level, {left + 0.5f * (room - panel), -margin});
}

void HudLayout::Narrow(glm::vec2 resourcesSize, float width) {
  ColumnOfButtons(true);
  const float column = buttons->sizeDelta.x;
  if (width - 2.f * margin - 2.f * spacing - resourcesSize.x - column >= minLevelWidth) {
    Beside(resourcesSize, width);
    return;
  }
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
  for (std::size_t i = 0; i < holder.childCount(); ++i) {
    const GameObject& child = holder.child(i);
    auto* r = child.GetComponent<RectTransform>();
    if (!r || !child.activeSelf()) continue;
    if (y > 0.f) y += spacing;
    PlaceTopLeft(*r, {0.f, -y});
    y += r->sizeDelta.y;
  }
  Set(buttons->sizeDelta, glm::vec2(ColumnWidth(), y));
}

}  // namespace shelter::game
