/*
 * Compares the application's safe area with the last one applied on every update and, when they
 * differ, turns it into anchors on the rectangle found in Start.
 */
#include "game/hud/SafeAreaSetter.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace shelter::game {

void SafeAreaSetter::Start() {
  rect = GetComponent<RectTransform>();
  if (!rect) Log::Errorf("SafeAreaSetter \"{}\" is not on a UI element; it fits nothing", gameObject().path());
}

void SafeAreaSetter::Update() {
  const glm::vec4 area = scene().app().SafeArea();
  if (area != lastSafeArea) ApplySafeArea(area);
}

void SafeAreaSetter::ApplySafeArea(const glm::vec4& area) {
  if (rect) {
    const AnchorPair anchors = RectTransformUtility::AnchorsForScreenArea(area, scene().app().screenSize);
    rect->anchorMin = anchors.min;
    rect->anchorMax = anchors.max;
  }
  // Stored even when there is no rectangle, so Update does not call this again each frame for an
  // area already handled.
  lastSafeArea = area;
}

}  // namespace shelter::game
