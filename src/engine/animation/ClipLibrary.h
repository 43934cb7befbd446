#pragma once
// Clips shared by name. Clip files (template files under assets/clips/) hold one object
// with a library each; players, characters and interactions then name the clip
// ("idleAnimation": "Hero.Idle") and every copy of a template shares the one clip.
#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace shelter {

class Scene;

class ClipLibrary final : public Component {
 public:
  ClipLibrary();
  ~ClipLibrary() override;
  ClipLibrary(const ClipLibrary&) = delete;
  ClipLibrary& operator=(const ClipLibrary&) = delete;

  std::vector<std::shared_ptr<const AnimationClip>> clips;

  std::shared_ptr<const AnimationClip> Find(std::string_view name) const;
  // The first clip of that name in any library of the scene (hierarchy order), inactive
  // ones included; constant time through the scene's index of libraries.
  static std::shared_ptr<const AnimationClip> FindIn(const Scene& scene, std::string_view name);
};

}  // namespace shelter
