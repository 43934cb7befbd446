#pragma once
// Tween shortcuts for the UI: group and graphic alpha, graphic colour, anchored position
// and typing a label's text. Each is tied to its component: it ends quietly when the
// component goes, and tween::Kill(scene, component) ends it.
#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

#include <glm/vec2.hpp>

#include <string>

namespace shelter {

class Graphic;
class Label;
class RectTransform;
class UIGroup;

namespace tween {

Tween Fade(UIGroup& group, float alpha, float duration);
Tween Fade(Graphic& graphic, float alpha, float duration);
Tween GraphicColor(Graphic& graphic, const Color& end, float duration);
Tween AnchorPos(RectTransform& rect, const glm::vec2& end, float duration);
// Types `text` into the label over `duration` seconds, from its current text when that
// begins the new one; rich-text tags appear whole.
Tween Text(Label& label, std::string text, float duration);

}  // namespace tween
}  // namespace shelter
