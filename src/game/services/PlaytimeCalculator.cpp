/*
 * Finds or makes the one object that follows the scene clock, update by update, and logs the
 * highest reading when destroyed.
 */
#include "game/services/PlaytimeCalculator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>

namespace shelter::game {

PlaytimeCalculator& PlaytimeCalculator::Create(Scene& scene) {
  if (GameObject* existing = scene.Find(kObjectName))
    if (auto* calculator = existing->GetComponent<PlaytimeCalculator>()) return *calculator;
  GameObject& object = scene.CreateObject(std::string(kObjectName));
  object.dontDestroyOnLoad = true;
  return object.AddComponent<PlaytimeCalculator>();
}

// The maximum keeps the figure from falling if the clock starts over: with 120 recorded and the
// clock back at 3, it stays 120.
void PlaytimeCalculator::Update() { playtime = std::max(playtime, scene().time().time()); }

void PlaytimeCalculator::OnDestroy() { Log::Infof("{}{}", kPlaytimeLine, playtime); }

}  // namespace shelter::game
