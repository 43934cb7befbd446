#pragma once
// The celebration of a completed level: a camera takes the view, chosen visitors hurry to
// their final points, the animals appear one by one (a glow, then a poof and the animal
// grows out of nothing), emojis pop over the celebrating visitors and, once the camera has
// returned, bursts go off over the level. A celebration sound opens it and each animal's
// poof has its sound. A level loaded complete shows its animals at once and plays nothing.
// Nothing of the celebration is saved.
#include "engine/audio/SoundEffect.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <unordered_map>
#include <vector>

namespace shelter {
class GameObject;
class ParticleEffect;
class Prefab;
}  // namespace shelter

namespace shelter::game {

class GameLevel;
class ParticlesProvider;
class Visitor;
class VisitorPathPoint;

class GameLevelFinishEffect : public Component {
 public:
  struct VisitorFinalPoint {
    game::Visitor* Visitor = nullptr;
    VisitorPathPoint* PathPoint = nullptr;
  };

  // Editor-set.
  std::vector<VisitorFinalPoint> visitorsPoints;
  GameObject* customCamera = nullptr;
  std::vector<GameObject*> animals;
  const Prefab* animalAppearEffect = nullptr;
  const Prefab* animalPoofEffect = nullptr;
  float appearPreparationDuration = 2.f;
  std::vector<const Prefab*> emojiParticles;
  std::vector<const Prefab*> particlesObjects;
  int particlesCount = 0;
  glm::vec3 particlesZone{0.f};
  glm::vec2 effectsFrequencyDelay{0.f};
  audio::SoundEffect celebrationSound;
  audio::SoundEffect animalAppearSound;

  // False until the animals have appeared and the camera has been released; never reset.
  bool IsComplete() const { return isComplete; }
  // A celebration routine is under way (bursts included).
  bool IsRunning() const { return running > 0; }

  void Inject(Injector& injector) override;
  void Start() override;
  void OnDestroy() override;

 private:
  // What one run of the sequence keeps; the scheduled appearances share it with the run.
  struct Run {
    std::unordered_map<ParticleEffect*, const Prefab*> emojis;
    std::vector<ParticleEffect*> glows;  // one slot per animal
    std::vector<ParticleEffect*> poofs;
    bool emojisShown = false;
  };

  void OnLevelComplete();
  Routine Celebrate();
  void Appear(Run& run, std::size_t index);
  ParticleEffect* Take(const Prefab* effect, const glm::vec3& position);
  void Give(const Prefab* effect, ParticleEffect* instance);
  float EmissionDuration(const Prefab* effect);

  ParticlesProvider* particlesProvider = nullptr;
  GameLevel* gameLevel = nullptr;
  std::unordered_map<ParticleEffect*, const Prefab*> particlesInstances;
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  bool isComplete = false;
  int running = 0;
};

}  // namespace shelter::game
