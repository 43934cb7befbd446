/*
 * Ticks the registered players once per frame, in the order they were added. The list holds plain
 * pointers, so a player has to be removed before it is destroyed. Removal during the pass only
 * blanks the slot, and the gaps are erased after the loop.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/AnimationPlayer.h"

#include <algorithm>

namespace shelter {

AnimationSystem::AnimationSystem(Scene& scene) : SceneSystem(scene) { players_.reserve(256); }

void AnimationSystem::Add(AnimationPlayer& player) {
  if (std::find(players_.begin(), players_.end(), &player) != players_.end()) return;
  players_.push_back(&player);
}

void AnimationSystem::Remove(AnimationPlayer& player) {
  auto it = std::find(players_.begin(), players_.end(), &player);
  if (it == players_.end()) return;
  // Erasing now would shift later players down under the running index, and one would miss its
  // tick.
  if (iterating_) {
    *it = nullptr;
    hasGaps_ = true;
    return;
  }
  players_.erase(it);
}

std::size_t AnimationSystem::playerCount() const {
  return static_cast<std::size_t>(std::count_if(players_.begin(), players_.end(), [](auto* p) { return p != nullptr; }));
}

void AnimationSystem::AfterUpdate() {
  const Time& time = scene().time();
  iterating_ = true;
  // Players enabled during this pass start next frame.
  const std::size_t count = players_.size();
  for (std::size_t i = 0; i < count; ++i) {
    AnimationPlayer* p = players_[i];
    if (!p) continue;
    p->Tick(p->unscaledTime ? time.unscaledDeltaTime() : time.deltaTime());
  }
  iterating_ = false;
  if (!hasGaps_) return;
  std::erase(players_, nullptr);
  hasGaps_ = false;
}

}  // namespace shelter
