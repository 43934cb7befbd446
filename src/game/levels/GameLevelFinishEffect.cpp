/*
 * Runs a timed sequence when the parent level reports completion. `Start` finds the level and
 * subscribes; `OnLevelComplete` starts `Celebrate`, a routine that sends the visitors off,
 * schedules one `Appear` per animal, waits for the last of them and then fires the bursts.
 * Particle copies are borrowed from the provider with their prefab at hand, because the prefab is
 * needed to give them back. `Run` holds the copies of one run, while the bursts are kept in the
 * component itself.
 */
#include "game/levels/GameLevelFinishEffect.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "game/core/ParticlesProvider.h"
#include "game/levels/GameLevel.h"
#include "game/levels/Visitor.h"

#include <algorithm>

namespace shelter::game {
namespace {

constexpr float kVisitorHurry = 5.f;
constexpr float kEmojiHeight = 2.5f;
constexpr float kGrowDuration = 0.5f;

}  // namespace

void GameLevelFinishEffect::Inject(Injector& injector) { injector.Optional(particlesProvider); }

void GameLevelFinishEffect::Start() {
  gameLevel = GetComponentInParent<GameLevel>(true);
  if (!gameLevel) {
    Log::Errorf("GameLevelFinishEffect \"{}\" is not inside a GameLevel", gameObject().path());
    return;
  }
  // A level restored complete shows its animals at once; nothing is celebrated.
  if (gameLevel->IsComplete())
    for (GameObject* animal : animals)
      if (animal) animal->SetActive(true);
  gameLevel->OnComplete.Add(this, &GameLevelFinishEffect::OnLevelComplete);
}

// Delayed appearances can still be pending here. They hold only a weak pointer to the flag, so
// they do nothing once it reads false or is gone.
void GameLevelFinishEffect::OnDestroy() {
  *alive = false;
  if (gameLevel && !gameLevel->IsDestroyed()) gameLevel->OnComplete.Remove(this, &GameLevelFinishEffect::OnLevelComplete);
}

void GameLevelFinishEffect::OnLevelComplete() {
  // Completion reported while the scene starts comes from the save, not from play.
  if (scene().time().time() <= 1.f) return;
  StartRoutine(Celebrate());
}

ParticleEffect* GameLevelFinishEffect::Take(const Prefab* effect, const glm::vec3& position) {
  if (!effect || !particlesProvider) return nullptr;
  ParticleEffect* instance = particlesProvider->Pop(*effect);
  if (!instance) return nullptr;
  instance->transform().SetPosition(position);
  instance->gameObject().SetActive(true);
  return instance;
}

void GameLevelFinishEffect::Give(const Prefab* effect, ParticleEffect* instance) {
  if (!effect || !instance || !particlesProvider) return;
  particlesProvider->Push(*effect, instance);
  instance->gameObject().SetActive(false);
}

float GameLevelFinishEffect::EmissionDuration(const Prefab* effect) {
  // The template's own setting: a copy is taken and given straight back to read it.
  if (!effect || !particlesProvider) return 0.f;
  // The probe is never placed or activated, so nothing shows, and its duration is read before it
  // goes back to the pool.
  ParticleEffect* probe = particlesProvider->Pop(*effect);
  if (!probe) return 0.f;
  const float duration = probe->duration;
  particlesProvider->Push(*effect, probe);
  return duration;
}

Routine GameLevelFinishEffect::Celebrate() {
  // A counter, not a flag, because the level can report completion again during a run. The
  // destructor of `Done` lowers it even if the routine ends early.
  ++running;
  struct Done {
    int& running;
    ~Done() { --running; }
  } done{running};
  const auto run = std::make_shared<Run>();
  Scene& s = scene();
  audio::AudioSystem::Of(s).PlayEffect(celebrationSound, transform().position());

  for (const VisitorFinalPoint& entry : visitorsPoints) {
    if (!entry.Visitor) continue;
    // The factor applies to the current speed: 1.2 becomes 6. An entry without a `PathPoint` still
    // speeds its visitor up but leaves its route alone, since `SetPoint` returns on null.
    entry.Visitor->SetSpeed(entry.Visitor->Speed() * kVisitorHurry);
    entry.Visitor->SetPoint(entry.PathPoint);
  }
  if (customCamera) customCamera->SetActive(true);
  co_await WaitForSeconds(0.5f);

  run->glows.assign(animals.size(), nullptr);
  const float poofDuration = EmissionDuration(animalPoofEffect);
  float appearEnd = 0.f;
  for (std::size_t i = 0; i < animals.size(); ++i) {
    if (animals[i]) run->glows[i] = Take(animalAppearEffect, animals[i]->transform().position());
    // Real time: a slowed game clock does not hold the animals back.
    std::weak_ptr<bool> living = alive;
    tween::DelayedCall(
        s, appearPreparationDuration,
        [this, living, run, i] {
          if (auto l = living.lock(); l && *l) Appear(*run, i);
        },
        true);
    // The latest end wins. With 2 s of preparation, a 1 s poof and three animals started at 0,
    // 0.25 and 0.5 s, the wait below lasts until 3.5 s.
    appearEnd = std::max(appearEnd, s.time().time() + appearPreparationDuration + poofDuration);
    co_await WaitForSeconds(0.25f);
  }
  while (s.time().time() < appearEnd) co_await NextFrame{};

  for (ParticleEffect* glow : run->glows) Give(animalAppearEffect, glow);
  for (ParticleEffect* poof : run->poofs) Give(animalPoofEffect, poof);
  for (const auto& [emoji, effect] : run->emojis) {
    // Detached first, or the pooled copy would go on following the visitor.
    emoji->transform().SetParent(nullptr);
    Give(effect, emoji);
  }
  // The slots are emptied but their number is kept, so an `Appear` that runs late can still index
  // its own and finds null there.
  run->glows.assign(run->glows.size(), nullptr);
  run->poofs.clear();
  run->emojis.clear();
  co_await WaitForSeconds(1.f);

  // Set before the bursts, so `IsComplete` and `IsRunning` are both true while they go off.
  isComplete = true;
  if (customCamera) customCamera->SetActive(false);

  Random& random = s.random();
  float burstsEnd = 0.f;
  for (int n = 0; n < particlesCount && !particlesObjects.empty(); ++n) {
    // The upper bound counts as exclusive: three entries give indexes 0 to 2. An empty entry uses
    // up one of `particlesCount` and skips the delay.
    const Prefab* effect = particlesObjects[static_cast<std::size_t>(random.Range(0, static_cast<int>(particlesObjects.size())))];
    if (!effect || !particlesProvider) continue;
    ParticleEffect* burst = particlesProvider->Pop(*effect);
    if (burst) {
      particlesInstances[burst] = effect;
      burstsEnd = std::max(burstsEnd, s.time().time() + burst->duration);
      // The zone gives full edge lengths: an x of 10 spreads bursts from -5 to 5 around this
      // object.
      const glm::vec3 half = particlesZone * 0.5f;
      const glm::vec3 offset(random.Range(-half.x, half.x), random.Range(-half.y, half.y), random.Range(-half.z, half.z));
      burst->transform().SetPosition(transform().position() + offset);
      burst->gameObject().SetActive(true);
    }
    co_await WaitForSeconds(random.Range(effectsFrequencyDelay.x, effectsFrequencyDelay.y));
  }
  while (s.time().time() < burstsEnd) co_await NextFrame{};
  for (const auto& [burst, effect] : particlesInstances) Give(effect, burst);
  particlesInstances.clear();
}

void GameLevelFinishEffect::Appear(Run& run, std::size_t index) {
  GameObject* animal = index < animals.size() ? animals[index] : nullptr;
  if (!animal) return;
  if (ParticleEffect* poof = Take(animalPoofEffect, animal->transform().position())) run.poofs.push_back(poof);
  audio::AudioSystem::Of(scene()).PlayEffect(animalAppearSound, animal->transform().position());

  Transform& t = animal->transform();
  // Read before the scale is zeroed, as it is the size the animal grows back to.
  const glm::vec3 scale = t.localScale();
  t.SetLocalScale(glm::vec3(0.f));
  animal->SetActive(true);
  tween::Scale(t, scale, kGrowDuration);

  // Particles already out play to their end.
  if (ParticleEffect* glow = run.glows[index]) glow->Stop(true, StopBehavior::StopEmitting);

  // Emojis come once per run, with the first animal that appears. A null animal returns earlier
  // and leaves them to the next one.
  if (run.emojisShown) return;
  for (const VisitorFinalPoint& entry : visitorsPoints) {
    if (!entry.Visitor || emojiParticles.empty() || !particlesProvider) continue;
    const Prefab* effect =
        emojiParticles[static_cast<std::size_t>(scene().random().Range(0, static_cast<int>(emojiParticles.size())))];
    if (!effect) continue;
    ParticleEffect* emoji = particlesProvider->Pop(*effect);
    if (!emoji) continue;
    Transform& visitor = entry.Visitor->transform();
    emoji->transform().SetParent(&visitor);
    emoji->transform().SetPosition(visitor.position() + glm::vec3(0.f, kEmojiHeight, 0.f));
    run.emojis[emoji] = effect;
    emoji->gameObject().SetActive(true);
  }
  run.emojisShown = true;
}

}  // namespace shelter::game
