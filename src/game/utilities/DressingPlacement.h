#pragma once
// One copy a dressing generator wants placed: the template and its pose in the generator's
// own space. The generators only lay copies out; `shelter-design dress` stores them in the
// scene file as template instances under the generator's object.
#include <glm/vec3.hpp>

namespace shelter {
class Prefab;
}

namespace shelter::game {

struct DressingPlacement {
  const Prefab* prefab = nullptr;
  glm::vec3 position{0.f};
  glm::vec3 eulerAngles{0.f};  // degrees, as scene files write rotations
  glm::vec3 scale{1.f};
};

}  // namespace shelter::game
