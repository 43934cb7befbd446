/*
 * Places a row of children in two passes over the same filtered list: PreferredSize adds up the
 * content, then SetLayout derives the starting x from that total and moves a cursor rightwards.
 * Both passes must skip and size children alike, or the alignment would be off.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace shelter {

namespace {

// Where along the free space the content sits: 0 start, 0.5 middle, 1 end.
float AlignX(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
// Reads the enum as a 3 by 3 grid: MiddleRight is 5, so 5 / 3 = 1 gives 0.5 here and 5 % 3 = 2
// gives 1 in AlignX. Reordering TextAnchor would break both.
float AlignYFromTop(TextAnchor a) { return static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

template <class F>
void ForEachLaidOutChild(const GameObject& object, F&& f) {
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    GameObject& child = object.child(i);
    if (!child.activeSelf()) continue;
    if (auto* rect = child.GetComponent<RectTransform>()) f(*rect);
  }
}

}  // namespace

glm::vec2 HorizontalLayoutGroup::PreferredSize() const {
  float width = 0.f;
  float height = 0.f;
  int count = 0;
  ForEachLaidOutChild(gameObject(), [&](RectTransform& child) {
    const glm::vec2 s = childControlWidth || childControlHeight ? LayoutUtility::PreferredSize(child) : child.ComputeFrame().size;
    const glm::vec2 own = child.ComputeFrame().size;
    width += childControlWidth ? s.x : own.x;
    height = std::max(height, childControlHeight ? s.y : own.y);
    ++count;
  });
  // Gaps lie only between children: three widths of 10 with spacing 5 make 30 + 10 = 40.
  if (count > 1) width += spacing * static_cast<float>(count - 1);
  return {width + padding.left + padding.right, height + padding.top + padding.bottom};
}

void HorizontalLayoutGroup::SetLayout() {
  auto* self = GetComponent<RectTransform>();
  if (!self) return;
  const glm::vec2 area = self->ComputeFrame().size;
  const glm::vec2 content = PreferredSize();
  // The content size already includes padding. An area of 100 with content of 60, centred, starts
  // the row 20 past the left padding.
  const float startX = padding.left + (area.x - content.x) * AlignX(childAlignment);
  const float innerHeight = area.y - padding.top - padding.bottom;
  float x = startX;
  ForEachLaidOutChild(gameObject(), [&](RectTransform& child) {
    glm::vec2 size = child.ComputeFrame().size;
    if (childControlWidth || childControlHeight) {
      const glm::vec2 preferred = LayoutUtility::PreferredSize(child);
      if (childControlWidth) size.x = preferred.x;
      if (childControlHeight) size.y = preferred.y;
    }
    // The size was read above because collapsing the anchors to one point drops any stretched
    // part; sizeDelta then holds the whole size.
    child.anchorMin = child.anchorMax = glm::vec2(0.f, 1.f);
    child.sizeDelta = size;
    const float top = padding.top + (innerHeight - size.y) * AlignYFromTop(childAlignment);
    // y is negative because it runs up from the top edge: top 10, height 40 and pivot 0.5 give
    // -30.
    child.anchoredPosition = {x + child.pivot.x * size.x, -(top + (1.f - child.pivot.y) * size.y)};
    x += size.x + spacing;
  });
}

}  // namespace shelter
