#pragma once
// What the three cleaning visuals of junk share: a pooled cleaning effect shown exactly
// while the hero works on the junk, a dirt overlay whose named material property follows
// the health lost (1 - health fraction) on the dirt renderer's own material, and a shake
// on every hit that is not already shaking. Each kind says what else the health drives.
#include "engine/core/Component.h"

#include <memory>
#include <string>

namespace shelter {
class Material;
class MeshRenderer;
class ParticleEffect;
class Prefab;
class Transform;
}  // namespace shelter

namespace shelter::game {

class InteractiveJunk;
class Junk;
class ParticlesProvider;
class ShakeReactionEffect;

class JunkCleaningVisual : public Component {
 public:
  // Editor-set.
  std::string DirtColorParameterName;
  MeshRenderer* dirtRenderer = nullptr;  // "GrassDirt" on grass, "Dirt" on the others
  const Prefab* CleaningEffect = nullptr;  // may be empty
  Transform* CleaningEffectPoint = nullptr;
  ShakeReactionEffect* ReactionEffect = nullptr;  // must be set

  void Inject(Injector& in) override;
  void Start() override;
  void OnDestroy() override;

  ParticleEffect* ActiveCleaningEffect() const { return activeCleaningEffect; }
  const std::shared_ptr<Material>& DirtMaterial() const { return dirtMaterial; }

 protected:
  // What the health fraction `f` drives besides the dirt and the shake.
  virtual void ApplyHealth(float f) = 0;
  // Remembers what ApplyHealth scales from; runs once, when the component first runs.
  virtual void Remember() {}

  game::Junk* junk = nullptr;

 private:
  void OnInteractionStarted();
  void OnInteractionStoped();
  void OnDamageRecived();

  InteractiveJunk* interactiveJunk = nullptr;
  ParticlesProvider* particlesProvider = nullptr;
  int dirtColorParameterHash = -1;
  std::shared_ptr<Material> dirtMaterial;
  ParticleEffect* activeCleaningEffect = nullptr;
  bool subscribed = false;
};

}  // namespace shelter::game
