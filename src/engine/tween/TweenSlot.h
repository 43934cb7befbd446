#pragma once
// One pool slot of the tween system: a tween's timing, callbacks and plugin. Internal to
// the tween module.
#include "engine/animation/AnimationCurve.h"
#include "engine/tween/TweenSystem.h"

#include <cstddef>
#include <functional>
#include <memory>

namespace shelter {

struct TweenSystem::Slot {
  std::uint32_t generation = 1;
  bool used = false;
  bool killed = false;
  bool playing = false;
  bool started = false;
  bool complete = false;
  bool autoKill = true;
  bool speedBased = false;
  bool independent = false;
  bool hasTarget = false;
  bool hasLife = false;
  bool hasOwner = false;
  LoopType loopType = LoopType::Restart;
  int loops = 1;
  int completedLoops = 0;
  // As given at creation: seconds, or units per second when speed-based.
  float requested = 0.f;
  float duration = 0.f;
  float delay = 0.f;
  float delayLeft = 0.f;
  float elapsed = 0.f;
  Ease ease = kDefaultEase;
  float overshoot = kDefaultOvershoot;
  // What every step reads comes first, so a pass over many tweens touches few lines of each.
  TweenPlugin* plugin = nullptr;
  // What `life` points at, read while `life` has not expired (no lock per frame).
  const bool* lifeFlag = nullptr;
  std::weak_ptr<const bool> life;
  std::shared_ptr<const AnimationCurve> curve;
  std::function<void()> onUpdate, onStepComplete;
  std::uint64_t targetId = 0;
  std::weak_ptr<const void> owner;
  std::function<void()> onStart, onComplete, onKill;
  alignas(std::max_align_t) std::byte storage[kTweenPluginSize];
};

}  // namespace shelter
