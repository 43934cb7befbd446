#pragma once
// Tween shortcuts for material properties. Materials are shared data: a tween holds its
// material weakly, ends quietly once nobody else holds it, and is killed by material.
#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

#include <memory>
#include <string_view>

namespace shelter {

class Material;
class Scene;

namespace tween {

Tween MaterialColor(Scene& scene, const std::shared_ptr<Material>& material, std::string_view property, const Color& end,
                    float duration);
Tween MaterialFloat(Scene& scene, const std::shared_ptr<Material>& material, std::string_view property, float end,
                    float duration);
int Kill(Scene& scene, const Material& material, bool complete = false);

}  // namespace tween
}  // namespace shelter
