#include "game/buildings/Chest.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/buildings/ChestUiControl.h"
#include "game/core/ParticlesProvider.h"
#include "game/core/PrefabsPooler.h"
#include "game/hero/Hero.h"
#include "game/hero/MovementMechanic.h"
#include "game/persistence/ISaveHandler.h"
#include "game/persistence/Profile.h"

#include <glm/geometric.hpp>

namespace shelter::game {

void Chest::Inject(Injector& in) {
  in.Optional(playerHero);
  in.Optional(playerProfile);
  in.Optional(prefabsPooler);
  in.Optional(particlesProvider);
}

// Negative counts are cleared here because the counts are later cast to unsigned types, where -1
// would become a huge size or reward.
void Chest::Awake() {
  if (coinsCount < 0) {
    Log::Errorf("Chest \"{}\" has coinsCount {}; it is treated as 0", gameObject().path(), coinsCount);
    coinsCount = 0;
  }
  if (rewardCount < 0) {
    Log::Errorf("Chest \"{}\" has rewardCount {}; it is treated as 0", gameObject().path(), rewardCount);
    rewardCount = 0;
  }
}

void Chest::Start() {
  // The saved state was read before the first frame.
  if (collected) {
    gameObject().SetActive(false);
    return;
  }
  PrepareSlots();
}

void Chest::PrepareSlots() {
  // Both vectors hold one slot per coin, null while nothing is out, and share the same index.
  coinsInstances.assign(static_cast<std::size_t>(coinsCount), nullptr);
  particlesInstances.assign(static_cast<std::size_t>(coinsCount), nullptr);
}

void Chest::Update() {
  if (!customCamera || !playerHero) return;
  const float distance = glm::distance(playerHero->transform().position(), transform().position());
  GameObject& camera = customCamera->gameObject();
  // A hero exactly on the radius counts as near. The camera is switched only when the answer
  // changes, not on each frame.
  const bool near = distance <= cameraActiveRadius;
  if (camera.activeSelf() != near) camera.SetActive(near);
}

void Chest::OnDisable() {
  // A camera kept outside the chest must not hold the view of a chest that is gone.
  if (customCamera && customCamera->gameObject().activeSelf()) customCamera->gameObject().SetActive(false);
  // Switching the chest off mid-collection stops its routine; the hero must not stay frozen.
  if (heroFrozen) ReleaseHero();
}

void Chest::OnDestroy() {
  // The pointer is taken out before the reference is cleared, since afterwards there would be
  // nothing left to destroy.
  ChestUiControl* live = uiControl.Get();
  uiControl.Reset();
  if (live) scene().Destroy(live->gameObject());
}

// Returns the live control if there is one, so the labels are filled and the press is subscribed
// once per copy. A copy without the right component is destroyed again and does not linger in the
// scene.
IUIWorldControl* Chest::GetUIWorldControl() {
  if (ChestUiControl* live = uiControl.Get()) return live;
  if (!uiControllPrefab) {
    Log::Errorf("Chest \"{}\" has no uiControllPrefab", gameObject().path());
    return nullptr;
  }
  GameObject& copy = scene().Instantiate(*uiControllPrefab);
  auto* control = copy.GetComponent<ChestUiControl>();
  if (!control) {
    Log::Errorf("Chest \"{}\": template \"{}\" has no ChestUiControl at its root", gameObject().path(),
                uiControllPrefab->name());
    scene().Destroy(copy);
    return nullptr;
  }
  control->UpdateLabels(rewardType, rewardCount);
  control->OnCollectPressed.Add(this, &Chest::StartCollectAnimation);
  uiControl.Reset(control);
  return control;
}

void Chest::DisposeUIWorldControl() {
  ChestUiControl* live = uiControl.Get();
  uiControl.Reset();
  if (live) scene().Destroy(live->gameObject());
}

void Chest::StartCollectAnimation() {
  if (activeRoutine.valid()) return;
  if (!playerHero || !prefabsPooler || !particlesProvider || !playerProfile) {
    Log::Errorf("Chest \"{}\" is missing its hero, profile or pools; it cannot be collected", gameObject().path());
    return;
  }
  if (coinsCount > 0 && (!coinPrefab || !deliveryEffectPrefab)) {
    Log::Errorf("Chest \"{}\" has coins but no coinPrefab or deliveryEffectPrefab", gameObject().path());
    return;
  }
  // The count is a public field and may differ from what Start sized for; the slots must match it
  // before SpawnCoins indexes them.
  if (coinsInstances.size() != static_cast<std::size_t>(coinsCount)) PrepareSlots();
  activeRoutine = StartRoutine(CollectRoutine());
}

Routine Chest::CollectRoutine() {
  SpawnCoins();
  FreezeHero();
  audio::AudioSystem::Of(scene()).PlayEffect(openSound, transform().position());

  float clipLength = 0.f;
  if (chestOpenClip && chestAnimationPlayer) {
    chestAnimationPlayer->Play(chestOpenClip);
    clipLength = chestOpenClip->length;
  }
  // Without a clip or player the length stays 0 and the coins follow with no opening pause.
  co_await WaitForSeconds(clipLength);

  // Launches overlap. With 5 coins, a delay of 0.1 and a delivery time of 0.5, the last coin
  // leaves at about 0.4 s and lands at about 0.9 s, while this loop ends at about 0.5 s.
  for (int i = 0; i < coinsCount; ++i) {
    LaunchCoin(i);
    co_await WaitForSeconds(coinAnimationDelay);
  }
  // Covers the coins still in the air after the loop. With no coins the condition holds at once.
  co_await WaitUntil([this] { return collectedCoins >= coinsCount; });

  // Bursts stay out until the last coin has landed and go back to their provider together. Slots
  // left null by CollectCoin are skipped.
  for (ParticleEffect*& burst : particlesInstances) {
    if (!burst) continue;
    burst->gameObject().SetActive(false);
    particlesProvider->Push(*deliveryEffectPrefab, burst);
    burst = nullptr;
  }

  if (chestPivot) {
    tween::Scale(*chestPivot, 0.f, kShrinkDuration);
    // Angles are taken modulo 360: the pivot turns the short way back to no yaw.
    tween::Rotate(*chestPivot, glm::vec3(0.f, 720.f, 0.f), kShrinkDuration);
  }
  // Matches the length of both tweens, so the chest is not switched off before it has shrunk.
  co_await WaitForSeconds(kShrinkDuration);

  // Clears heroFrozen before the chest goes off, so OnDisable finds nothing left to release.
  ReleaseHero();
  collected = true;
  // Last: this stops the routine.
  gameObject().SetActive(false);
}

void Chest::SpawnCoins() {
  const glm::vec3 centre = coinsSpawnPoint ? coinsSpawnPoint->position() : transform().position();
  for (int j = 0; j < coinsCount; ++j) {
    GameObject* coin = prefabsPooler->Pop(*coinPrefab);
    coin->SetActive(true);
    // Each coin starts at a random offset from the centre, at most coinsSpawnRadius away if the
    // random point lies in a unit sphere.
    coin->transform().SetPosition(centre + scene().random().InsideUnitSphere() * coinsSpawnRadius);
    coin->transform().SetLocalScale(glm::vec3(coinsScale));
    coinsInstances[static_cast<std::size_t>(j)] = coin;
  }
}

void Chest::LaunchCoin(int slot) {
  GameObject* coin = coinsInstances[static_cast<std::size_t>(slot)];
  Transform& coinTransform = coin->transform();
  const glm::vec3 hero = playerHero->transform().position();
  // The target is fixed at launch and does not follow the hero, which is why the hero is frozen
  // first.
  const glm::vec3 target = hero + characterPivotOffset;
  // Each axis has its own tween so that only the height takes the curve. The choice compares the
  // hero's own height, before the offset: hero at 2 and coin at 1 takes the positive curve, equal
  // heights take the negative one.
  tween::MoveX(coinTransform, target.x, deliveryTime);
  tween::MoveZ(coinTransform, target.z, deliveryTime);
  const AnimationCurve& curve =
      hero.y > coinTransform.position().y ? positiveCoinVerticalMovementCurve : negativeCoinVerticalMovementCurve;
  Tween height = tween::MoveY(coinTransform, target.y, deliveryTime);
  if (!curve.empty()) height.SetEase(curve);
  // Coins live under the pooler, not the chest: a chest gone meanwhile takes no arrival.
  height.OnComplete([chest = WeakRef<Chest>(this)] {
    if (Chest* live = chest.Get()) live->CollectCoin();
  });
  ++launchedCoins;
}

void Chest::CollectCoin() {
  if (collectedCoins >= coinsCount || !playerProfile || !prefabsPooler || !particlesProvider) return;
  const auto slot = static_cast<std::size_t>(collectedCoins);
  // A save taken while the coins flew has paid this one already.
  if (collectedCoins >= paidCoins) {
    playerProfile->AddResources(InventoryItem{rewardType, static_cast<std::uint32_t>(RewardPerCoin())});
    paidCoins = collectedCoins + 1;
  }

  GameObject* coin = coinsInstances[slot];
  glm::vec3 arrival = transform().position();
  if (coin) {
    arrival = coin->transform().position();
    coin->SetActive(false);
    prefabsPooler->Push(*coinPrefab, coin);
    coinsInstances[slot] = nullptr;
  }

  // A chest switched off mid-collection still pays for the coins in the air, but its
  // routine, which gives the bursts back, has stopped: no burst then.
  ParticleEffect* burst = gameObject().activeInHierarchy() ? particlesProvider->Pop(*deliveryEffectPrefab) : nullptr;
  if (burst) {
    burst->transform().SetPosition(arrival);
    burst->gameObject().SetActive(true);
  }
  particlesInstances[slot] = burst;
  audio::AudioSystem::Of(scene()).PlayEffect(coinSound, arrival);
  ++collectedCoins;
}

void Chest::FreezeHero() {
  // Tells OnDisable that the hero must be released if the chest goes off before the routine ends.
  heroFrozen = true;
  playerHero->MovementMechanic().Stop();
  playerHero->SetEnabled(false);
  if (auto* body = playerHero->GetComponentInChildren<Rigidbody>(true)) body->isKinematic = true;
}

void Chest::ReleaseHero() {
  heroFrozen = false;
  if (auto* body = playerHero->GetComponentInChildren<Rigidbody>(true)) body->isKinematic = false;
  playerHero->SetEnabled(true);
}

// A chest whose coins are flying is saved as collected, with the coins still in the air
// paid into the inventory now: the save then holds the reward once, whether the game stops
// before they land or not (the coins go on flying, and pay nothing more when they arrive).
// The profile may have written its record earlier in this same gather, so it writes again.
void Chest::WriteSave(ISaveHandler& handler) {
  const bool started = activeRoutine.valid();
  if (started && !collected && playerProfile && paidCoins < coinsCount) {
    const int unpaid = coinsCount - paidCoins;
    paidCoins = coinsCount;
    playerProfile->AddResources(
        InventoryItem{rewardType, static_cast<std::uint32_t>(RewardPerCoin()) * static_cast<std::uint32_t>(unpaid)});
    playerProfile->WriteSave();
  }
  handler.AddData(guid, ChestState{collected || started});
}

void Chest::ReadSave(ISaveHandler& handler) {
  handler.TryGetData<ChestState>(guid, [this](const ChestState& state) {
    // A collection under way ends by itself, with the chest gone: reading back the record
    // it wrote (collected) must not stop it half-way with coins left in the world.
    if (activeRoutine.valid() && !collected) return;
    collected = state.Collected;
    gameObject().SetActive(!collected);
  });
}

// The guid is the save key, so a new one no longer finds state stored under the old one.
void Chest::GenerateGuid() { guid = Random::Global().GuidText(); }

}  // namespace shelter::game
