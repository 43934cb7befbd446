#include "engine/render/MaterialLibrary.h"

#include "engine/core/Scene.h"

namespace shelter {

std::shared_ptr<Material> MaterialLibrary::Find(std::string_view name) const {
  for (const auto& m : materials)
    if (m && m->name() == name) return m;
  return nullptr;
}

std::shared_ptr<Material> MaterialLibrary::FindIn(const Scene& scene, std::string_view name) {
  std::vector<MaterialLibrary*> libraries;
  scene.FindObjectsOfType(libraries, true);
  for (const MaterialLibrary* library : libraries)
    if (auto found = library->Find(name)) return found;
  return nullptr;
}

}  // namespace shelter
