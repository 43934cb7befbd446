#pragma once
// A one-time reward in the world. Near the hero its own camera frames it and its collect
// control shows the reward; collecting freezes the hero, plays the opening clip and sound,
// flies `coinsCount` pooled coins one after another into the hero (each arrival pays its
// share, bursts and sounds), shrinks the chest away, releases the hero and leaves the chest gone for
// good (saved under `guid`).
#include "engine/animation/AnimationCurve.h"
#include "engine/audio/SoundEffect.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/hud/IUIInteractiveObject.h"
#include "game/persistence/ISavable.h"
#include "game/persistence/SavedStates.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace shelter {
class AnimationClip;
class AnimationPlayer;
class GameObject;
class ParticleEffect;
class Prefab;
class Transform;
class VirtualCamera;
}  // namespace shelter

namespace shelter::game {

class ChestUiControl;
class Hero;
class ParticlesProvider;
class PrefabsPooler;
class Profile;

class Chest : public Component, public IUIInteractiveObject, public ISavable {
 public:
  using ChestState = ::shelter::game::ChestState;

  static constexpr float kShrinkDuration = 0.5f;

  // Editor-set.
  int rewardType = 0;
  int rewardCount = 0;
  int coinsCount = 0;
  Transform* coinsSpawnPoint = nullptr;
  float coinsSpawnRadius = 0.f;
  float coinsScale = 1.f;
  float deliveryTime = 0.5f;
  float coinAnimationDelay = 0.1f;
  glm::vec3 characterPivotOffset{0.f};
  // Height easing of a coin flying up to the hero, and of one flying level or down.
  AnimationCurve positiveCoinVerticalMovementCurve;
  AnimationCurve negativeCoinVerticalMovementCurve;
  const Prefab* coinPrefab = nullptr;
  const Prefab* deliveryEffectPrefab = nullptr;
  std::shared_ptr<const AnimationClip> chestOpenClip;
  AnimationPlayer* chestAnimationPlayer = nullptr;
  Transform* chestPivot = nullptr;
  // A template whose root carries a ChestUiControl.
  const Prefab* uiControllPrefab = nullptr;
  VirtualCamera* customCamera = nullptr;
  float cameraActiveRadius = 0.f;
  // Played at the chest as it opens, and where each coin arrives.
  audio::SoundEffect openSound;
  audio::SoundEffect coinSound;
  std::string guid;

  void Inject(Injector& in) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  IUIWorldControl* GetUIWorldControl() override;
  void DisposeUIWorldControl() override;
  // True until the collect routine has been started.
  bool IsAvailable() override { return !activeRoutine.valid(); }

  // Starts the collect routine unless one was already started.
  void StartCollectAnimation();
  // The next coin has arrived: pays its share, returns it to the pool, bursts.
  void CollectCoin();

  std::string_view Key() const override { return guid; }
  void WriteSave(ISaveHandler& handler) override;
  void ReadSave(ISaveHandler& handler) override;

  // Authoring: a fresh random guid. Nothing calls it in play.
  void GenerateGuid();

  bool IsCollected() const { return collected; }
  bool IsCollecting() const { return activeRoutine.valid() && !collected; }
  int CollectedCoins() const { return collectedCoins; }
  // Coins launched towards the hero so far.
  int LaunchedCoins() const { return launchedCoins; }
  // Slot i: the coin launched i-th (null where none is out).
  const std::vector<GameObject*>& CoinsInstances() const { return coinsInstances; }
  ChestUiControl* UiControl() const { return uiControl.Get(); }
  // Each coin's share: the remainder of the integer division is never paid.
  int RewardPerCoin() const { return coinsCount > 0 ? rewardCount / coinsCount : 0; }

 private:
  Routine CollectRoutine();
  void SpawnCoins();
  void LaunchCoin(int slot);
  void FreezeHero();
  void ReleaseHero();
  void PrepareSlots();

  Hero* playerHero = nullptr;
  Profile* playerProfile = nullptr;
  PrefabsPooler* prefabsPooler = nullptr;
  ParticlesProvider* particlesProvider = nullptr;

  RoutineHandle activeRoutine;
  std::vector<GameObject*> coinsInstances;
  std::vector<ParticleEffect*> particlesInstances;
  WeakRef<ChestUiControl> uiControl;
  int collectedCoins = 0;
  int launchedCoins = 0;
  bool collected = false;
  bool heroFrozen = false;
};

}  // namespace shelter::game
