/*
 * Joins the hero's input, movement, tools, animation and saved position, passing much of the work
 * to injected parts. Each frame first checks that he is still inside the world and then updates
 * the move behaviour. The position checks share startPosition, which sets the lowest allowed
 * height, and lastGroundPosition, where a fallen hero is put back. Both must be set before they
 * are relied on, so Start and ReadSave each call RememberStart.
 */
#include "game/hero/Hero.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/hero/CharacterAnimationController.h"
#include "game/hero/HeroToolInfo.h"
#include "game/hero/HeroToolsDataSet.h"
#include "game/hero/IInputProvider.h"
#include "game/hero/Location.h"
#include "game/hero/MovementMechanic.h"
#include "game/persistence/ISaveHandler.h"
#include "game/persistence/Profile.h"

#include <array>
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
  RememberStart();
  // Init comes first because Add calls OnStart on the behaviour at once.
  moveBehaviour.Init(*this);
  behaviourStack.Add(&moveBehaviour);
}

void Hero::Update() {
  KeepInsideWorld();
  moveBehaviour.Update();
}

void Hero::RememberStart() {
  // Only the first call counts: if a save is read before Start, the start position stays the one
  // from before the load.
  if (startPosition) return;
  startPosition = transform().position();
  lastGroundPosition = *startPosition;
}

// With a start height of 1 and a fallDistance of 50, the lowest allowed height is -49.
float Hero::WorldBottom() const {
  const float startHeight = startPosition ? startPosition->y : transform().position().y;
  return startHeight - fallDistance;
}

// The safety net under the world: a hero who walked off its edge (or was pushed through
// the ground) would fall for ever, and every save would keep the fall.
void Hero::KeepInsideWorld() {
  const glm::vec3 at = transform().position();
  const bool finite = std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z);
  // The finite test is needed besides the height: a NaN in x or a positive infinite y would pass
  // the comparison alone.
  if (finite && at.y >= WorldBottom()) {
    if (StandsOnGround()) lastGroundPosition = at;
    return;
  }
  Log::Warningf("Hero fell below the world at ({}, {}, {}); put back at ({}, {}, {})", at.x, at.y, at.z,
                lastGroundPosition.x, lastGroundPosition.y, lastGroundPosition.z);
  PutAt(lastGroundPosition);
}

// Ground right under the hero's feet, his own colliders and triggers aside.
bool Hero::StandsOnGround() const {
  // The ray starts 0.5 above the hero's origin and is 0.7 long: at height 2 it runs from 2.5 down
  // to 1.8, so ground slightly above the origin is found too.
  constexpr float kAbove = 0.5f;
  constexpr float kBelow = 0.2f;
  std::array<RaycastHit, 8> hits;
  const Ray down{transform().position() + glm::vec3(0.f, kAbove, 0.f), glm::vec3(0.f, -1.f, 0.f)};
  const int count = Physics::RaycastNonAlloc(scene(), down, hits, kAbove + kBelow, QueryTriggerInteraction::Ignore);
  // The hero's own colliders may be among the hits, so one hit is not enough; up to eight are
  // searched for a foreign one.
  for (int i = 0; i < count; ++i) {
    const Collider* collider = hits[static_cast<std::size_t>(i)].collider;
    if (collider && !collider->transform().IsChildOf(transform())) return true;
  }
  return false;
}

void Hero::PutAt(const glm::vec3& position) {
  transform().SetPosition(position);
  if (Rigidbody* body = gameObject().GetComponent<Rigidbody>()) {
    // Without this the body would carry its falling speed on from the new position.
    body->SetVelocity(glm::vec3(0.f));
    body->SetAngularVelocity(glm::vec3(0.f));
  }
}

glm::vec3 Hero::MoveIntention() const { return input->MoveIntention(); }

bool Hero::HasAnyMoveIntention() const {
  const glm::vec3 intention = MoveIntention();
  // Height is ignored, and the tolerance is about 1.1e-44, so an input as small as 0.001 counts as
  // movement.
  return !ApproximatelyZero(intention.x) || !ApproximatelyZero(intention.z);
}

void Hero::ActiveTool(std::optional<HeroToolTypeId> tool) {
  if (tool == activeTool) return;
  // Stored before the event so that listeners read the new tool; setting the same tool again
  // raises nothing.
  activeTool = tool;
  ActiveToolChanged.Invoke();
}

int Hero::GetToolLevel(HeroToolTypeId toolId) const { return profile->ToolsProgression()->GetToolLevel(toolId); }

const HeroToolInfo& Hero::GetToolInfo(HeroToolTypeId toolId) const {
  return toolDataSet->GetToolInfo(toolId, GetToolLevel(toolId));
}

// Level 0 already counts as owned; only a negative level means the tool is missing.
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
  RememberStart();
  handler.TryGetData<HeroState>(kKey, [this](const HeroState& state) {
    const glm::vec3 p = state.Position;
    const bool finite = std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
    if (finite && p.y >= WorldBottom()) {
      transform().SetPosition(p);
      return;
    }
    Log::Errorf("Saved hero position ({}, {}, {}) is {}; the hero starts at his start position", p.x, p.y, p.z,
                finite ? "below the world" : "not a position");
    PutAt(*startPosition);
  });
}

}  // namespace shelter::game
