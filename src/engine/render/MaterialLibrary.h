#pragma once
// Materials shared by name. A scene file defines each once here and renderers name it
// ("materials": ["Wood"]), so every crate draws with one material instead of a copy each;
// tinting one junk still copies it first (MeshRenderer::material()).
#include "engine/core/Component.h"
#include "engine/render/Material.h"

#include <memory>
#include <string_view>
#include <vector>

namespace shelter {

class Scene;

class MaterialLibrary final : public Component {
 public:
  MaterialLibrary();
  ~MaterialLibrary() override;
  MaterialLibrary(const MaterialLibrary&) = delete;
  MaterialLibrary& operator=(const MaterialLibrary&) = delete;

  std::vector<std::shared_ptr<Material>> materials;

  std::shared_ptr<Material> Find(std::string_view name) const;
  // The first material of that name in any library of the scene (hierarchy order),
  // inactive ones included; constant time through the scene's index of libraries.
  static std::shared_ptr<Material> FindIn(const Scene& scene, std::string_view name);
};

}  // namespace shelter
