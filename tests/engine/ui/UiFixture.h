/*
 * Gives UI tests a live scene with an 800x600 canvas and two ways to add elements to it. Element
 * copies a Placement onto a new RectTransform, and At builds on it to hit an exact screen
 * rectangle.
 */
#pragma once
// A scene with one screen-sized canvas, for the UI tests.
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>
#include <string>

namespace shelter::test {

// Tests fill this by position in braces, so the order of the fields matters. The defaults describe
// a 100x100 box centred in its parent.
struct Placement {
  glm::vec2 anchorMin{0.5f};
  glm::vec2 anchorMax{0.5f};
  glm::vec2 pivot{0.5f};
  glm::vec2 anchoredPosition{0.f};
  glm::vec2 sizeDelta{100.f};
};

class UiTest : public ::testing::Test {
 protected:
  UiTest() {
    app.screenSize = {800.f, 600.f};
    scene = std::make_unique<Scene>(app);
    canvas = &UIFactory::CreateCanvas(*scene, "Canvas");
  }

  // Without a parent the element goes directly under the canvas.
  RectTransform& Element(const std::string& name, const Placement& p, RectTransform* parent = nullptr) {
    RectTransform& rt = UIFactory::CreateElement(*scene, name, &(parent ? parent : canvas)->gameObject());
    rt.anchorMin = p.anchorMin;
    rt.anchorMax = p.anchorMax;
    rt.pivot = p.pivot;
    rt.anchoredPosition = p.anchoredPosition;
    rt.sizeDelta = p.sizeDelta;
    return rt;
  }
  // An element whose rectangle is exactly `screen` (the canvas covers the screen).
  RectTransform& At(const std::string& name, Rect screen, RectTransform* parent = nullptr) {
    RectTransform& rt = Element(name, {{0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f}, screen.min, screen.size()}, parent);
    // With anchors and pivot at zero, anchoredPosition is the distance from the parent's
    // bottom-left corner. A target at (300, 200) in an unscaled parent starting at (250, 150)
    // becomes (50, 50).
    if (parent) rt.anchoredPosition -= parent->ScreenRect().min;
    return rt;
  }

  // Declared before the scene, which is built on it, so that it is destroyed after the scene.
  Application app;
  std::unique_ptr<Scene> scene;
  RectTransform* canvas = nullptr;
};

}  // namespace shelter::test
