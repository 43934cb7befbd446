#include "engine/animation/ClipLibrary.h"

#include "engine/core/Scene.h"

namespace shelter {

std::shared_ptr<const AnimationClip> ClipLibrary::Find(std::string_view name) const {
  for (const auto& c : clips)
    if (c && c->name == name) return c;
  return nullptr;
}

std::shared_ptr<const AnimationClip> ClipLibrary::FindIn(const Scene& scene, std::string_view name) {
  std::vector<ClipLibrary*> libraries;
  scene.FindObjectsOfType(libraries, true);
  for (const ClipLibrary* library : libraries)
    if (auto found = library->Find(name)) return found;
  return nullptr;
}

}  // namespace shelter
