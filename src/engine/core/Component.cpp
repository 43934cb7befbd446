#include "engine/core/Component.h"

#include "engine/core/Scene.h"

namespace shelter {

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!scene_ || !awakened_) return;
  if (enabled) {
    scene_->Enable(*this);
  } else {
    scene_->Disable(*this);
  }
}

void Component::SetFrameIdle(bool idle) {
  if (frameIdle_ == idle) return;
  frameIdle_ = idle;
  if (scene_ && !destroyQueued_) scene_->SetFrameIdle(*this, idle);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && !destroyQueued_;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Like the engine it mirrors, a routine cannot start on an inactive object.
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyQueued_) return {};
  return scene_->routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
  if (scene_) scene_->routines().Stop(handle);
}

void Component::StopAllRoutines() {
  if (scene_) scene_->routines().StopHostedBy(this);
}

}  // namespace shelter
