#include "game/utilities/ObstacleMaterialSwitcher.h"

#include "engine/camera/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/di/Container.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/hero/Hero.h"

#include <glm/geometric.hpp>

namespace shelter::game {

void ObstacleMaterialSwitcher::Inject(Injector& in) { in.Optional(hero); }

void ObstacleMaterialSwitcher::OnEnable() { scene().System<DebugDraw>().Add(*this); }
void ObstacleMaterialSwitcher::OnDisable() { scene().System<DebugDraw>().Remove(*this); }

void ObstacleMaterialSwitcher::Start() {
  if (renderer) initialMaterial_ = renderer->sharedMaterial();
}

void ObstacleMaterialSwitcher::Update() {
  const Camera* camera = Camera::main();
  if (!camera || !hero || !renderer || !obstacle) return;
  const glm::vec3 from = camera->transform().position();
  const glm::vec3 toHero = hero->transform().position() - from;
  const float length = glm::length(toHero);
  if (length < 1e-6f) return;
  const int count = Physics::RaycastNonAlloc(scene(), Ray{from, toHero / length}, outHits);
  bool hit = false;
  for (int i = 0; i < count && !hit; ++i) {
    const Collider* collider = outHits[static_cast<std::size_t>(i)].collider;
    hit = collider && &collider->gameObject() == obstacle;
  }
  // Only a change touches the renderer, so a steady view leaves its material alone.
  if (hit == ghosted_) return;
  ghosted_ = hit;
  renderer->SetSharedMaterial(hit ? ghostMaterial : initialMaterial_);
}

void ObstacleMaterialSwitcher::DrawGizmos(DebugDraw& draw) {
  const Camera* camera = Camera::main();
  if (!camera || !hero) return;
  const Color colour = ghosted_ ? Color(1.f, 0.2f, 0.2f) : Color(1.f, 0.9f, 0.2f);
  draw.DrawLine(camera->transform().position(), hero->transform().position(), colour);
}

}  // namespace shelter::game
