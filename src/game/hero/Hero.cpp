#include "game/hero/Hero.h"

#include "engine/core/GameObject.h"
#include "engine/di/Container.h"
#include "game/hero/CharacterAnimationController.h"
#include "game/hero/HeroToolInfo.h"
#include "game/hero/HeroToolsDataSet.h"
#include "game/hero/IInputProvider.h"
#include "game/hero/Location.h"
#include "game/hero/MovementMechanic.h"
#include "game/persistence/ISaveHandler.h"
#include "game/persistence/Profile.h"

#include <cmath>
#include <limits>

namespace shelter::game {
namespace {

// The engine's float tolerance around zero: only values indistinguishable from it count.
bool ApproximatelyZero(float value) { return std::abs(value) < 8.f * std::numeric_limits<float>::denorm_min(); }

}  // namespace

Hero::Hero() : behaviourStack(this) {}

void Hero::Inject(Injector& in) {
  in(location);
  in(input);
  in(movementMechanic);
  in(profile);
  in(animationController);
  in(toolDataSet);
}

void Hero::Start() {
  moveBehaviour.Init(*this);
  behaviourStack.Add(&moveBehaviour);
}

void Hero::Update() { moveBehaviour.Update(); }

glm::vec3 Hero::MoveIntention() const { return input->MoveIntention(); }

bool Hero::HasAnyMoveIntention() const {
  const glm::vec3 intention = MoveIntention();
  return !ApproximatelyZero(intention.x) || !ApproximatelyZero(intention.z);
}

void Hero::ActiveTool(std::optional<HeroToolTypeId> tool) {
  if (tool == activeTool) return;
  activeTool = tool;
  ActiveToolChanged.Invoke();
}

int Hero::GetToolLevel(HeroToolTypeId toolId) const { return profile->ToolsProgression()->GetToolLevel(toolId); }

const HeroToolInfo& Hero::GetToolInfo(HeroToolTypeId toolId) const {
  return toolDataSet->GetToolInfo(toolId, GetToolLevel(toolId));
}

bool Hero::ContainsTool(HeroToolTypeId toolId) const { return GetToolLevel(toolId) >= 0; }

bool Hero::ContainsAnyTool(std::span<const HeroToolTypeId> tools) const {
  for (const HeroToolTypeId tool : tools)
    if (ContainsTool(tool)) return true;
  return false;
}

void Hero::RotateTowardPoint(const glm::vec3& point) { movementMechanic->RotateTowardPoint(point); }

void Hero::RotateTowardPoint(const glm::vec3& point, const glm::vec3& rotationOffest) {
  movementMechanic->RotateTowardPoint(point, rotationOffest);
}

AnimationState* Hero::SetAnimation(const std::shared_ptr<const AnimationClip>& animationClip) {
  return animationController->StartAnimationClip(animationClip, kAnimationFade, 1.f);
}

void Hero::WriteSave(ISaveHandler& handler) { handler.AddData(kKey, HeroState{transform().position()}); }

void Hero::ReadSave(ISaveHandler& handler) {
  handler.TryGetData<HeroState>(kKey, [this](const HeroState& state) { transform().SetPosition(state.Position); });
}

}  // namespace shelter::game
