/*
 * Creates a scene object with a camera marked as main, placing it before turning it so that it
 * faces the target.
 */
#include "TestCamera.h"

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"

namespace shelter::app::testing {

GameObject& AddMainCamera(Scene& scene, glm::vec3 position, glm::vec3 target) {
  GameObject& object = scene.CreateObject("Camera");
  object.transform().SetPosition(position);
  object.transform().LookAt(target);
  object.AddComponent<Camera>().isMain = true;
  return object;
}

}  // namespace shelter::app::testing
