/*
 * Creates scene objects that carry a RectTransform, with CreateCanvas adding a Canvas to what
 * CreateElement builds. Callers reach the new object through the returned component's
 * gameObject().
 */
#include "engine/ui/UIFactory.h"

#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace shelter::UIFactory {

RectTransform& CreateElement(Scene& scene, std::string name, GameObject* parent) {
  return scene.CreateObject(std::move(name), parent).AddComponent<RectTransform>();
}

RectTransform& CreateCanvas(Scene& scene, std::string name, GameObject* parent, int sortingOrder) {
  RectTransform& rect = CreateElement(scene, std::move(name), parent);
  rect.gameObject().AddComponent<Canvas>().sortingOrder = sortingOrder;
  return rect;
}

}  // namespace shelter::UIFactory
