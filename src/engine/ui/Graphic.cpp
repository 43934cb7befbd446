/*
 * Looks up what a graphic depends on but does not store: its rectangle, the opacity of its groups
 * and the scene's sprite sheet.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGroup.h"

namespace shelter {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Color Graphic::EffectiveColor() const {
  // Alpha 0.5 under an effective group alpha of 0.5 gives 0.25.
  return color.WithAlpha(color.a * UIGroup::Effective(gameObject()).alpha);
}

const SpriteSheet* Graphic::sprites() const {
  const CanvasSystem* system = scene().FindSystem<CanvasSystem>();
  return system ? &system->sprites() : nullptr;
}

}  // namespace shelter
