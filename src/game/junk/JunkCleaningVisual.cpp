/*
 * Shows cleaning progress by listening to two sources. The interaction's start and stop events
 * borrow a pooled effect and give it back, while the junk's damage event updates the dirt, calls
 * the subclass's ApplyHealth and triggers the shake. Start makes the subscriptions and OnDestroy
 * undoes them, guarded by one flag because Start gives up when there is no junk.
 */
#include "game/junk/JunkCleaningVisual.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/ParticlesProvider.h"
#include "game/junk/InteractiveJunk.h"
#include "game/junk/Junk.h"
#include "game/junk/ShakeReactionEffect.h"

namespace shelter::game {

void JunkCleaningVisual::Inject(Injector& in) {
  in.Optional(junk);
  in.Optional(interactiveJunk);
  in.Optional(particlesProvider);
}

void JunkCleaningVisual::Start() {
  if (!junk) {
    Log::Errorf("{} \"{}\" has no Junk; it shows nothing", TypeName(), gameObject().path());
    return;
  }
  if (interactiveJunk) {
    interactiveJunk->InteractionStarted.Add(this, &JunkCleaningVisual::OnInteractionStarted);
    interactiveJunk->InteractionStoped.Add(this, &JunkCleaningVisual::OnInteractionStoped);
  }
  junk->DamageRecived.Add(this, &JunkCleaningVisual::OnDamageRecived);
  subscribed = true;
  if (!DirtColorParameterName.empty()) {
    // The name is turned into an id once here, so hits set the property without a string lookup.
    dirtColorParameterHash = Material::PropertyToID(DirtColorParameterName);
  } else if (dirtRenderer) {
    Log::Errorf("{} \"{}\" has no DirtColorParameterName; its dirt does not change", TypeName(), gameObject().path());
  }
  if (!ReactionEffect) Log::Errorf("{} \"{}\" has no ReactionEffect; hits do not shake it", TypeName(), gameObject().path());
  // Runs past the junk check, so an override can count on junk being set.
  Remember();
}

void JunkCleaningVisual::OnDestroy() {
  if (!subscribed) return;
  // The junk and its interaction side belong to the same junk object as this component.
  if (interactiveJunk) {
    interactiveJunk->InteractionStarted.Remove(this, &JunkCleaningVisual::OnInteractionStarted);
    interactiveJunk->InteractionStoped.Remove(this, &JunkCleaningVisual::OnInteractionStoped);
  }
  junk->DamageRecived.Remove(this, &JunkCleaningVisual::OnDamageRecived);
}

void JunkCleaningVisual::OnInteractionStarted() {
  // An effect already on show is kept; popping another would overwrite the only pointer through
  // which the first is returned to the pool.
  if (!CleaningEffect || activeCleaningEffect) return;
  if (!particlesProvider) {
    Log::Errorf("{} \"{}\" has no particle pool; its cleaning effect is not shown", TypeName(), gameObject().path());
    return;
  }
  ParticleEffect* effect = particlesProvider->Pop(*CleaningEffect);
  if (!effect) return;
  const Transform& point = CleaningEffectPoint ? *CleaningEffectPoint : transform();
  // Placed before it is switched on, so it doesn't appear for a moment where it was last used.
  effect->transform().SetPosition(point.position());
  effect->gameObject().SetActive(true);
  activeCleaningEffect = effect;
}

void JunkCleaningVisual::OnInteractionStoped() {
  if (!activeCleaningEffect) return;
  activeCleaningEffect->gameObject().SetActive(false);
  // Returned under the same prefab it was popped with, so CleaningEffect must not change while an
  // effect is out.
  particlesProvider->Push(*CleaningEffect, activeCleaningEffect);
  activeCleaningEffect = nullptr;
}

void JunkCleaningVisual::OnDamageRecived() {
  const float f = junk->healthFactor();
  // Fetched at the first hit and kept, so a junk that is never hit doesn't ask its renderer for a
  // material.
  if (!dirtMaterial && dirtRenderer) dirtMaterial = dirtRenderer->material();
  if (dirtMaterial && dirtColorParameterHash != Material::kInvalidId)
    dirtMaterial->SetFloat(dirtColorParameterHash, 1.f - f);
  // With 4 of 10 health left, f is 0.4: the dirt property has just been set to 0.6, and the
  // subclass receives 0.4.
  ApplyHealth(f);
  if (ReactionEffect && !ReactionEffect->IsPlaying()) ReactionEffect->React();
}

}  // namespace shelter::game
