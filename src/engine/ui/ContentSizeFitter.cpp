/*
 * Sets a rectangle's size to its measured preferred size on each axis whose fit mode asks for it.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace shelter {

void ContentSizeFitter::SetLayout() {
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  // Measured before either axis is written, so changing the width cannot alter the height used.
  const glm::vec2 preferred = LayoutUtility::PreferredSize(*rect);
  if (horizontalFit == FitMode::PreferredSize) rect->SetSizeWithCurrentAnchors(RectAxis::Horizontal, preferred.x);
  if (verticalFit == FitMode::PreferredSize) rect->SetSizeWithCurrentAnchors(RectAxis::Vertical, preferred.y);
}

}  // namespace shelter
