#pragma once
// The first-run tutorial: one scripted sequence of four messages in the bubble, a walk to
// a marked place, a pulsing highlight on the trash, the first level with its celebration,
// a look at the first bridge and a walk to the tool shop. While a message shows the hero
// is frozen; between messages the player plays freely. It runs only while no stored record
// says it was shown, and writes that record at every save gather, finished or not.
//
// Sits on the hero's object: the hero's trigger contacts (the arrival at the marked place)
// are reported to the components of that object.
#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "game/persistence/ISavable.h"
#include "game/persistence/SavedStates.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <string_view>

namespace shelter {
class Collider;
class Material;
}  // namespace shelter

namespace shelter::game {

class GameLevel;
class GameLevelFinishEffect;
class Hero;
class TutorialBubble;

class TutorialController final : public Component, public ISavable {
 public:
  using TutorialState = ::shelter::game::TutorialState;

  static constexpr std::string_view kKey = "Tutorial";
  static constexpr std::string_view kWelcomeText = "你好！现在这个动物收容所是你的了！让我们四处看看！";
  static constexpr std::string_view kRestoreText = "以前的主人没有好好照顾这个地方！让我们恢复这里的一切！";
  static constexpr std::string_view kExpandText = "扩大动物收容所和救援动物开放新的区域！";
  static constexpr std::string_view kUpgradeText = "升级你的工具以更快地清理一切！";
  static constexpr std::string_view kEmissionKeyword = "_EMISSION";
  static constexpr float kTypingDuration = 1.f;
  static constexpr float kHighlightDuration = 1.f;
  static constexpr int kHighlightLoops = 6;
  static constexpr float kCameraDelay = 1.f;

  // Editor-set.
  TutorialBubble* messageBubble = nullptr;
  Hero* playerHero = nullptr;
  GameObject* arrowsHint = nullptr;
  Collider* cleanMessageCollider = nullptr;
  std::string trashHighlightParameterName = "_EmissionColor";
  std::shared_ptr<Material> trashMaterial;
  Color trashHighlightColor{1.f, 0.85f, 0.3f, 1.f};
  GameLevel* firstLevel = nullptr;
  GameLevelFinishEffect* firstLevelFinishEffect = nullptr;
  GameObject* firstBridgeHighlightCamera = nullptr;
  glm::vec3 shopPivot{0.f};
  GameObject* shopHighlightCamera = nullptr;
  float shopTutorialActivateRadius = 2.f;

  // Raised with the other collider of every trigger contact of this object.
  Multicast<Collider&> TriggerEntered;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;

  std::string_view Key() const override { return kKey; }
  void WriteSave(ISaveHandler& handler) override;
  void ReadSave(ISaveHandler& handler) override;

  bool IsFirstLaunch() const { return isFirstLaunch; }
  // The step of the sequence under way (1 to 19), 0 before it starts and after it ends.
  int Step() const { return step; }
  bool IsRunning() const { return step > 0; }

 private:
  Routine Launch();
  Routine Sequence();
  Routine OpenBubble();
  Routine CloseBubble();
  Routine WaitForContinue();
  void Freeze(bool stopMovement);
  void Release();
  void HighlightTrash();
  void StopHighlight();
  void ShowHint(bool on);
  void SetCamera(GameObject* camera, bool on);
  void AddContinueToBubble();
  void RemoveContinueFromBubble();
  void OnContinue() { canContinue = true; }
  void OnEnterCollider(Collider& other);

  bool isFirstLaunch = true;
  bool canContinue = false;
  int step = 0;
  Tween trashHighlightTween;
};

}  // namespace shelter::game
