#pragma once
// The player's character: ties the input, the movement and animation, the tool level and
// the tools table together, runs its behaviour stack (free roaming at the bottom) and
// saves its position under "Hero".
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "game/core/SingleBehaviourStack.h"
#include "game/hero/HeroFreeBehaviour.h"
#include "game/hero/HeroToolTypeId.h"
#include "game/persistence/ISavable.h"
#include "game/persistence/SavedStates.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace shelter {
class AnimationClip;
class AnimationState;
}  // namespace shelter

namespace shelter::game {

class CharacterAnimationController;
class HeroToolsDataSet;
class IInputProvider;
class Location;
class MovementMechanic;
class Profile;
struct HeroToolInfo;

class Hero final : public Component, public ISavable {
 public:
  using HeroState = ::shelter::game::HeroState;

  static constexpr std::string_view kKey = "Hero";
  static constexpr float kAnimationFade = 0.25f;

  // How far below his start height the world ends (editor-set): a hero lower than that
  // has fallen off it and is put back where he last stood on the ground; a saved position
  // lower than that (or not finite) is not taken.
  float fallDistance = 20.f;

  Hero();

  // Raised when the active tool changes, not when it is set to the tool already held.
  Multicast<> ActiveToolChanged;

  void Inject(Injector& in) override;
  void Start() override;
  void Update() override;

  game::MovementMechanic& MovementMechanic() const { return *movementMechanic; }
  Location& CurrentLocation() const { return *location; }
  SingleBehaviourStack<Hero*>& BehaviourStack() { return behaviourStack; }
  const HeroFreeBehaviour& FreeBehaviour() const { return moveBehaviour; }

  glm::vec3 MoveIntention() const;
  // x or z away from zero; y is ignored.
  bool HasAnyMoveIntention() const;

  std::optional<HeroToolTypeId> ActiveTool() const { return activeTool; }
  void ActiveTool(std::optional<HeroToolTypeId> tool);

  // The profile's one tool level, the same for every tool.
  int GetToolLevel(HeroToolTypeId toolId) const;
  const HeroToolInfo& GetToolInfo(HeroToolTypeId toolId) const;
  bool ContainsTool(HeroToolTypeId toolId) const;
  // The tools table it was given, or none before injection.
  const HeroToolsDataSet* ToolsDataSet() const { return toolDataSet; }
  bool ContainsAnyTool(std::span<const HeroToolTypeId> tools) const;

  void RotateTowardPoint(const glm::vec3& point);
  void RotateTowardPoint(const glm::vec3& point, const glm::vec3& rotationOffest);
  AnimationState* SetAnimation(const std::shared_ptr<const AnimationClip>& animationClip);

  std::string_view Key() const override { return kKey; }
  void WriteSave(ISaveHandler& handler) override;
  void ReadSave(ISaveHandler& handler) override;

  // The lowest height of the world: fallDistance below the hero's start height.
  float WorldBottom() const;
  // Where the hero last stood on the ground (his start position until he has).
  glm::vec3 LastGroundPosition() const { return lastGroundPosition; }

 private:
  void RememberStart();
  void KeepInsideWorld();
  bool StandsOnGround() const;
  void PutAt(const glm::vec3& position);

  HeroFreeBehaviour moveBehaviour;
  Location* location = nullptr;
  IInputProvider* input = nullptr;
  game::MovementMechanic* movementMechanic = nullptr;
  Profile* profile = nullptr;
  CharacterAnimationController* animationController = nullptr;
  HeroToolsDataSet* toolDataSet = nullptr;
  SingleBehaviourStack<Hero*> behaviourStack;
  std::optional<HeroToolTypeId> activeTool;
  // The scene's placement, taken before any saved position is applied.
  std::optional<glm::vec3> startPosition;
  glm::vec3 lastGroundPosition{0.f};
};

}  // namespace shelter::game
