#pragma once
// Building UI objects in code (tests, tools, world controls made at run time).
#include <string>

namespace shelter {

class GameObject;
class Scene;
class RectTransform;

namespace UIFactory {
// An object with a RectTransform, under `parent` when given.
RectTransform& CreateElement(Scene& scene, std::string name, GameObject* parent = nullptr);
// A canvas object: a RectTransform covering the screen and a Canvas.
RectTransform& CreateCanvas(Scene& scene, std::string name, GameObject* parent = nullptr, int sortingOrder = 0);
}  // namespace UIFactory

}  // namespace shelter
