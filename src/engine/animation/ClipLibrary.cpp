/*
 * Looks up clips by name, with a linear search inside one library and through an index across a
 * scene. Libraries announce their creation and destruction to a shared registry.
 */
#include "engine/animation/ClipLibrary.h"

#include "engine/core/AssetIndex.h"
#include "engine/core/Scene.h"

namespace shelter {
namespace {
// Tells the index template where a library keeps its entries and what each is called.
struct ClipEntries {
  using Pointer = std::shared_ptr<const AnimationClip>;
  static const std::vector<Pointer>& Entries(const ClipLibrary& library) { return library.clips; }
  static std::string_view NameOf(const AnimationClip& clip) { return clip.name; }
};
using ClipIndex = AssetIndex<ClipLibrary, ClipEntries>;
}  // namespace

ClipLibrary::ClipLibrary() { AssetLibraries<ClipLibrary>::Added(*this); }
ClipLibrary::~ClipLibrary() { AssetLibraries<ClipLibrary>::Removed(*this); }

std::shared_ptr<const AnimationClip> ClipLibrary::Find(std::string_view name) const {
  // Empty slots are skipped; of equal names the first wins.
  for (const auto& c : clips)
    if (c && c->name == name) return c;
  return nullptr;
}

std::shared_ptr<const AnimationClip> ClipLibrary::FindIn(const Scene& scene, std::string_view name) {
  return ClipIndex::Of(scene).Find(name);
}

}  // namespace shelter
