/*
 * Builds UI tweens from the generic To and Text shortcuts, with lambdas that read and write one
 * component's fields. Each tween is tied to the component itself, not its game object, so killing
 * by target needs that component.
 */
#include "engine/tween/UiTweens.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"

namespace shelter::tween {

// The component pointer is only used while the tween's target check says it lives.
Tween Fade(UIGroup& group, float alpha, float duration) {
  UIGroup* g = &group;
  return To<float>(
             group.scene(), [g] { return g->alpha; }, [g](const float& a) { g->alpha = a; }, alpha, duration)
      .SetTarget(group);
}

Tween Fade(Graphic& graphic, float alpha, float duration) {
  Graphic* g = &graphic;
  // Only the alpha channel is written, so the colour's other channels can change during the fade.
  return To<float>(
             graphic.scene(), [g] { return g->color.a; }, [g](const float& a) { g->color.a = a; }, alpha, duration)
      .SetTarget(graphic);
}

Tween GraphicColor(Graphic& graphic, const Color& end, float duration) {
  Graphic* g = &graphic;
  // Writes alpha as well, so it competes with a Fade running on the same graphic.
  return To<Color>(
             graphic.scene(), [g] { return g->color; }, [g](const Color& c) { g->color = c; }, end, duration)
      .SetTarget(graphic);
}

Tween AnchorPos(RectTransform& rect, const glm::vec2& end, float duration) {
  RectTransform* r = &rect;
  return To<glm::vec2>(
             rect.scene(), [r] { return r->anchoredPosition; }, [r](const glm::vec2& p) { r->anchoredPosition = p; },
             end, duration)
      .SetTarget(rect);
}

Tween Text(Label& label, std::string text, float duration) {
  Label* l = &label;
  // The label's present text is passed as the starting point, letting typing resume from a
  // matching beginning.
  return Text(label.scene(), label.text, std::move(text), duration, [l](std::string_view shown) { l->SetText(shown); })
      .SetTarget(label);
}

}  // namespace shelter::tween
