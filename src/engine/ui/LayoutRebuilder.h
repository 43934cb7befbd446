#pragma once
// Layout of a UI subtree: size fitters and layout groups from the leaves up, then every
// Transform brought in step with its rectangle. The UI pass does this for each canvas
// whose layout inputs changed since its last layout; call it directly when a rectangle must fit new content at once (a label
// whose text just changed, before its size is read).
#include <glm/vec2.hpp>

namespace shelter {

class RectTransform;

namespace LayoutRebuilder {
void ForceRebuildLayoutImmediate(RectTransform& rect);
}  // namespace LayoutRebuilder

namespace LayoutUtility {
// What an element would like to be: a layout group's content, else a label's text, else
// its current size.
glm::vec2 PreferredSize(const RectTransform& rect);
}  // namespace LayoutUtility

}  // namespace shelter
