/*
 * Turns anchors, pivot, offset and size into screen rectangles and keeps the object's Transform in
 * step with the result. Frames are resolved from the root down: ComputeFrame asks the parent for
 * its frame first, then places this rectangle inside it through LocalPivot and AnchorReference.
 * Positions flow both ways, so WriteTransform remembers what it stored, and MovedFromOutside
 * compares the Transform with that record to decide whether the Transform or anchoredPosition
 * holds the current place.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace shelter {

RectTransform* RectTransform::parentRect() const {
  const GameObject* parent = gameObject().parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

RectFrame RectTransform::ComputeFrame() const {
  const RectTransform* parent = parentRect();
  if (!parent) return ComputeFrame(nullptr);
  const RectFrame parentFrame = parent->ComputeFrame();
  return ComputeFrame(&parentFrame);
}

RectFrame RectTransform::ComputeFrame(const RectFrame* parent) const {
  RectFrame f;
  f.pivot = pivot;
  if (!parent) {
    const Application& app = scene().app();
    f.size = app.UiSize();
    f.screenPivot = pivot * app.screenSize;
    f.scale = glm::vec2(app.UiScale());
    return f;
  }
  // The anchors' span plus sizeDelta: with a parent 200 wide, anchors 0 and 1 and a sizeDelta of
  // -20 give 180; with equal anchors sizeDelta alone is the size.
  f.size = (anchorMax - anchorMin) * parent->size + sizeDelta;
  f.screenPivot = parent->LocalToScreen(LocalPivot(*parent));
  const glm::vec3& s = transform().localScale();
  f.scale = parent->scale * glm::vec2(s.x, s.y);
  return f;
}

glm::vec2 RectTransform::AnchorReference(const RectFrame& parent) const {
  const glm::vec2 parentMin = -parent.pivot * parent.size;
  const glm::vec2 lo = parentMin + anchorMin * parent.size;
  const glm::vec2 hi = parentMin + anchorMax * parent.size;
  // A parent 200 wide with pivot 0.5 starts at -100, so anchors 0.25 and 0.75 give -50 and 50;
  // pivot 0 then picks -50 and pivot 0.5 picks 0.
  return lo + (hi - lo) * pivot;
}

bool RectTransform::MovedFromOutside() const {
  // Before the first write there is nothing to compare with, so anchoredPosition decides, whatever
  // the Transform holds.
  if (!synced_) return false;
  const glm::vec3& p = transform().localPosition();
  return p.x != written_.x || p.y != written_.y;
}

glm::vec2 RectTransform::LocalPivot(const RectFrame& parent) const {
  if (MovedFromOutside()) {
    const glm::vec3& p = transform().localPosition();
    return {p.x, p.y};
  }
  return AnchorReference(parent) + anchoredPosition;
}

glm::vec2 RectTransform::localPosition() const {
  const RectTransform* parent = parentRect();
  if (!parent) return pivot * scene().app().screenSize;
  return LocalPivot(parent->ComputeFrame());
}

void RectTransform::SetLocalPosition(glm::vec2 local) {
  const RectTransform* parent = parentRect();
  if (!parent) return;
  anchoredPosition = local - AnchorReference(parent->ComputeFrame());
  // This also refreshes written_, so the move is not taken for one from outside, which would
  // override anchoredPosition.
  WriteTransform(local);
}

void RectTransform::SetScreenPosition(glm::vec2 screen) {
  const RectTransform* parent = parentRect();
  if (!parent) return;
  SetLocalPosition(parent->ComputeFrame().ScreenToLocal(screen));
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
  const auto i = static_cast<int>(axis);
  const RectTransform* parent = parentRect();
  const float parentSize = parent ? parent->ComputeFrame().size[i] : scene().app().UiSize()[i];
  sizeDelta[i] = size - (anchorMax[i] - anchorMin[i]) * parentSize;
}

void RectTransform::Sync() {
  const RectTransform* parent = parentRect();
  if (!parent) return Sync(nullptr);
  const RectFrame parentFrame = parent->ComputeFrame();
  Sync(&parentFrame);
}

void RectTransform::Sync(const RectFrame* parent) {
  if (!parent) return WriteTransform(pivot * scene().app().screenSize);
  if (MovedFromOutside()) {
    const glm::vec3& p = transform().localPosition();
    anchoredPosition = glm::vec2(p.x, p.y) - AnchorReference(*parent);
  }
  WriteTransform(AnchorReference(*parent) + anchoredPosition);
}

void RectTransform::WriteTransform(glm::vec2 local) {
  const glm::vec3& p = transform().localPosition();
  if (p.x != local.x || p.y != local.y) transform().SetLocalPosition({local.x, local.y, p.z});
  // Read back what the Transform holds so a later comparison is exact.
  written_ = glm::vec2(transform().localPosition());
  synced_ = true;
}

}  // namespace shelter
