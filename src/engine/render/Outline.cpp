/*
 * Lists an outline in the scene's RenderWorld while it is enabled, after replacing an unusable
 * width with 0.
 */
#include "engine/render/Outline.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderWorld.h"

#include <cmath>

namespace shelter {

void Outline::OnEnable() {
  // NaN compares false with 0, so the sign test alone would let it through.
  if (!std::isfinite(width) || width < 0.f) {
    Log::Errorf("Outline on '{}': width must be zero or more, got {}; using 0", gameObject().path(), width);
    width = 0.f;
  }
  world_ = &scene().System<RenderWorld>();
  world_->Add(*this);
}

void Outline::OnDisable() {
  if (world_) world_->Remove(*this);
  world_ = nullptr;
}

}  // namespace shelter
