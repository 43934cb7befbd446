#pragma once
// One level of the shelter: the junk and the building places of one area. Its progress is
// the share of those that are done (junk cleared, building built); it is complete when all
// are done. Completion is never stored: it is derived afresh from the restored junk and
// buildings at the level's first update.
//
// Every progress update walks both lists; with a few dozen entries per level that is
// cheaper than keeping counters in step with saves, restarts and the developer's Finish.
#include "engine/audio/SoundEffect.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/render/DebugDraw.h"

#include <vector>

namespace shelter {
class BoxCollider;
}

namespace shelter::game {

class Junk;
class SingleBuildingPlace;
class SaveHolder;

class GameLevel : public Component, public GizmoSource {
 public:
  // Editor-set.
  int LevelIndex = 0;
  std::vector<Junk*> junks;
  std::vector<SingleBuildingPlace*> buildings;
  BoxCollider* levelBounds = nullptr;
  // The area's music, looped while the hero is in it.
  audio::SoundEffect music;
  // Seconds over which the music of the area left fades out while this one fades in.
  float musicFadeDuration = audio::kDefaultMusicFade;

  // The authoring fill's summary for the level designer; nothing reads these in play.
  int JunkCount = 0;
  int BuildingsCount = 0;
  float totalHealth = 0.f;
  float totalReward = 0.f;
  float totalBuildingPrice = 0.f;

  // Raised after every progress update.
  Multicast<> OnProgressChanged;
  // Raised after every progress update that finds the level complete, not only the first.
  Multicast<> OnComplete;

  float Progress() const { return progress; }
  // Computed afresh on every read.
  bool IsComplete() const;

  void Inject(Injector& injector) override;
  void Start() override;
  void OnDestroy() override;
  void OnEnable() override;
  void OnDisable() override;
  // The debug view: the level's bounds.
  void DrawGizmos(DebugDraw& draw) override;

  // Developer operation: clears every listed junk, builds every listed place and saves.
  // Does nothing outside play.
  void Finish();
  // Authoring: gathers the active junk and building places inside `levelBounds` (skipping
  // objects marked IgnoreGlobalSearch and places whose building stands by default) and
  // fills the summary figures.
  void FillByDistance();

 private:
  void UpdateProgress();
  int DoneCount() const;

  SaveHolder* saveHolder = nullptr;
  float progress = 0.f;
  bool subscribed = false;
};

}  // namespace shelter::game
