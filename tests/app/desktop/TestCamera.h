#pragma once
// A main camera for the drawn-frame tests. Kept in its own file because the camera's
// geometry header and the renderer's bounds header each declare a Bounds today.
#include <glm/vec3.hpp>

namespace shelter {
class GameObject;
class Scene;
}  // namespace shelter

namespace shelter::app::testing {

GameObject& AddMainCamera(Scene& scene, glm::vec3 position, glm::vec3 target);

}  // namespace shelter::app::testing
