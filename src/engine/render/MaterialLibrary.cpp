/*
 * Looks up shared materials by name, either in one library or across a scene. Each library reports
 * itself to AssetLibraries when built and again when destroyed. FindIn goes through the scene's
 * AssetIndex, which is given MaterialEntries to reach a library's materials and their names.
 */
#include "engine/render/MaterialLibrary.h"

#include "engine/core/AssetIndex.h"
#include "engine/core/Scene.h"

namespace shelter {
namespace {
struct MaterialEntries {
  using Pointer = std::shared_ptr<Material>;
  static const std::vector<Pointer>& Entries(const MaterialLibrary& library) { return library.materials; }
  static std::string_view NameOf(const Material& material) { return material.name(); }
};
using MaterialIndex = AssetIndex<MaterialLibrary, MaterialEntries>;
}  // namespace

MaterialLibrary::MaterialLibrary() { AssetLibraries<MaterialLibrary>::Added(*this); }
MaterialLibrary::~MaterialLibrary() { AssetLibraries<MaterialLibrary>::Removed(*this); }

// Null entries are skipped, and the first of two equal names wins.
std::shared_ptr<Material> MaterialLibrary::Find(std::string_view name) const {
  for (const auto& m : materials)
    if (m && m->name() == name) return m;
  return nullptr;
}

std::shared_ptr<Material> MaterialLibrary::FindIn(const Scene& scene, std::string_view name) {
  return MaterialIndex::Of(scene).Find(name);
}

}  // namespace shelter
