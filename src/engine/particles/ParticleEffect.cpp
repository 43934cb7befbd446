/*
 * Emits, ages and moves particles held in parallel arrays, where the first count_ entries are the
 * live ones. PlaySelf repairs the settings, sizes the arrays and starts a cycle; each Simulate
 * then ages and moves the living, emits new ones and refreshes the world positions that are handed
 * out for drawing. Stopping ends emission but lets live particles run out unless a clear is asked
 * for. The public calls act on this effect first and then walk the child objects.
 */
#include "engine/particles/ParticleEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticlesSystem.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>

namespace shelter {
namespace {

// Enabled effects on active objects: this object's, then its descendants' depth first.
// Walks the tree directly so polling IsPlaying every frame allocates nothing.
template <class Object, class F>
bool AnyEffect(Object& object, bool withChildren, F&& visit) {
  // An inactive object ends the walk for its whole subtree. The walk also stops at the first visit
  // that returns true: queries use that to finish early, while callers that must reach every
  // effect return false.
  if (!object.activeInHierarchy()) return false;
  for (std::size_t i = 0; i < object.componentCount(); ++i) {
    auto* effect = dynamic_cast<ParticleEffect*>(&object.component(i));
    if (effect && effect->isActiveAndEnabled() && visit(*effect)) return true;
  }
  if (!withChildren) return false;
  for (std::size_t i = 0; i < object.childCount(); ++i)
    if (AnyEffect(object.child(i), true, visit)) return true;
  return false;
}

float Positive(float value, float fallback, const char* field, const GameObject& object) {
  // NaN and infinity fail the first test and negatives the second; zero is accepted.
  if (std::isfinite(value) && value >= 0.f) return value;
  Log::Errorf("ParticleEffect on '{}': {} must be zero or more, got {}; using {}", object.path(), field, value, fallback);
  return fallback;
}

float MaxAbs(const glm::vec3& v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

}  // namespace

void ParticleEffect::Play(bool withChildren) {
  PlaySelf();
  if (!withChildren) return;
  for (std::size_t i = 0; i < gameObject().childCount(); ++i)
    AnyEffect(gameObject().child(i), true, [](ParticleEffect& e) { return e.PlaySelf(), false; });
}

void ParticleEffect::Stop(bool withChildren, StopBehavior behavior) {
  StopSelf(behavior);
  if (!withChildren) return;
  for (std::size_t i = 0; i < gameObject().childCount(); ++i)
    AnyEffect(gameObject().child(i), true, [behavior](ParticleEffect& e) { return e.StopSelf(behavior), false; });
}

void ParticleEffect::Clear(bool withChildren) {
  ClearSelf();
  if (!withChildren) return;
  for (std::size_t i = 0; i < gameObject().childCount(); ++i)
    AnyEffect(gameObject().child(i), true, [](ParticleEffect& e) { return e.ClearSelf(), false; });
}

bool ParticleEffect::IsPlaying(bool withChildren) const {
  // This effect's own state is read whether or not it is enabled; the children go through the
  // active and enabled checks of AnyEffect.
  if (emitting_ || count_ > 0) return true;
  if (!withChildren) return false;
  for (std::size_t i = 0; i < gameObject().childCount(); ++i) {
    const GameObject& child = gameObject().child(i);
    if (AnyEffect(child, true, [](const ParticleEffect& e) { return e.emitting_ || e.count_ > 0; })) return true;
  }
  return false;
}

void ParticleEffect::PlaySelf() {
  // Like the engine it mirrors: an effect on an inactive object does not start.
  if (!isActiveAndEnabled() || emitting_) return;
  // Must come before EnsureCapacity, which sizes the arrays from the repaired maxParticles.
  // Particles still alive from an earlier run are kept.
  Sanitize();
  EnsureCapacity();
  time_ = 0.f;
  rateCarry_ = 0.f;
  emitting_ = true;
}

void ParticleEffect::StopSelf(StopBehavior behavior) {
  emitting_ = false;
  if (behavior == StopBehavior::StopEmittingAndClear) ClearSelf();
}

// Writes the repaired values back into the public fields, so a bad value is reported once and the
// next Play finds it in order.
void ParticleEffect::Sanitize() {
  const GameObject& o = gameObject();
  // Repaired first because the burst check below compares against duration.
  if (!std::isfinite(duration) || duration < kMinDuration) {
    Log::Errorf("ParticleEffect on '{}': duration must be at least {} s, got {}; using {}", o.path(), kMinDuration,
                duration, kMinDuration);
    duration = kMinDuration;
  }
  startLifetime = Positive(startLifetime, 0.f, "startLifetime", o);
  startSize = Positive(startSize, 0.f, "startSize", o);
  rateOverTime = Positive(rateOverTime, 0.f, "rateOverTime", o);
  shapeRadius = Positive(shapeRadius, 0.f, "shapeRadius", o);
  // Negative speed and negative gravity are allowed, so these two are replaced just when they are
  // not finite.
  if (!std::isfinite(startSpeed)) startSpeed = Positive(startSpeed, 0.f, "startSpeed", o);
  if (!std::isfinite(gravityModifier)) gravityModifier = Positive(gravityModifier, 0.f, "gravityModifier", o);
  if (!std::isfinite(shapeAngle) || shapeAngle < 0.f || shapeAngle > 90.f) {
    Log::Errorf("ParticleEffect on '{}': shapeAngle must be in [0, 90] degrees, got {}; clamped", o.path(), shapeAngle);
    // 120 becomes 90 and -5 becomes 0. NaN and infinity become 0, as clamping cannot give NaN a
    // usable value.
    shapeAngle = std::isfinite(shapeAngle) ? std::clamp(shapeAngle, 0.f, 90.f) : 0.f;
  }
  for (ParticleBurst& b : bursts) {
    if (b.count < 0) {
      Log::Errorf("ParticleEffect on '{}': a burst count must be zero or more, got {}; using 0", o.path(), b.count);
      b.count = 0;
    }
    // A burst outside the cycle stays in the list, since a longer duration may bring it back
    // inside.
    const bool outside = !std::isfinite(b.time) || b.time < 0.f || b.time > duration;
    if (outside && !burstWarned_)
      Log::Warningf("ParticleEffect on '{}': a burst at {} s lies outside the {} s cycle and never fires", o.path(),
                    b.time, duration);
    burstWarned_ = burstWarned_ || outside;
  }
  if (maxParticles < 0 || maxParticles > kMaxParticlesLimit) {
    const int fixed = std::clamp(maxParticles, 0, kMaxParticlesLimit);
    Log::Errorf("ParticleEffect on '{}': maxParticles must be in [0, {}], got {}; using {}", o.path(),
                kMaxParticlesLimit, maxParticles, fixed);
    maxParticles = fixed;
  }
}

void ParticleEffect::EnsureCapacity() {
  // Clamped again because Awake calls this without Sanitize.
  const int wanted = std::clamp(maxParticles, 0, kMaxParticlesLimit);
  if (wanted == capacity_) return;
  const auto n = static_cast<std::size_t>(wanted);
  positions_.resize(n);
  velocities_.resize(n);
  ages_.resize(n);
  lifetimes_.resize(n);
  sizes_.resize(n);
  colors_.resize(n);
  worldPositions_.resize(n);
  capacity_ = wanted;
  // When the arrays shrink, live particles past the new end are dropped.
  count_ = std::min(count_, capacity_);
}

void ParticleEffect::Simulate(float dt, Random& random) {
  // Written as a negation so that NaN is refused along with zero and negative steps.
  if (!(dt > 0.f)) return;
  // Moving comes before emitting, so a new particle is shown once at its starting point with age 0
  // instead of being moved by a step it did not live through.
  AgeAndMove(dt);
  if (emitting_) AdvanceEmission(dt, random);
  UpdateWorldPositions();
}

void ParticleEffect::AgeAndMove(float dt) {
  glm::vec3 gravity(0.f, -kGravity * gravityModifier, 0.f);
  // Local velocities need gravity in local axes, or a tilted object would pull its particles
  // sideways. The w of 0 keeps the object's position out of the conversion.
  if (simulationSpace == SimulationSpace::Local && gravityModifier != 0.f)
    gravity = glm::vec3(transform().worldToLocalMatrix() * glm::vec4(gravity, 0.f));
  for (int i = 0; i < count_;) {
    const auto k = static_cast<std::size_t>(i);
    ages_[k] += dt;
    if (ages_[k] >= lifetimes_[k]) {
      // The index stays where it is: RemoveAt has moved the last particle into this slot, and that
      // one still needs its step.
      RemoveAt(i);
      continue;
    }
    // Velocity changes before position, so the new speed already counts in this step.
    velocities_[k] += gravity * dt;
    positions_[k] += velocities_[k] * dt;
    ++i;
  }
}

// Fills the gap with the last live particle, which costs the same at any index but does not keep
// order. worldPositions_ is not copied because Simulate rewrites it after the removals.
void ParticleEffect::RemoveAt(int index) {
  const auto k = static_cast<std::size_t>(index);
  const auto last = static_cast<std::size_t>(--count_);
  if (k == last) return;
  positions_[k] = positions_[last];
  velocities_[k] = velocities_[last];
  ages_[k] = ages_[last];
  lifetimes_[k] = lifetimes_[last];
  sizes_[k] = sizes_[last];
  colors_[k] = colors_[last];
}

// A frame may cross the end of a cycle (and, when looping, several): each part of the step
// emits in the cycle it belongs to.
void ParticleEffect::AdvanceEmission(float dt, Random& random) {
  // Guards a duration changed by code after Play; Sanitize fixes it on the next one.
  const float cycle = std::max(duration, kMinDuration);
  float remaining = dt;
  while (remaining > 0.f && emitting_) {
    // If duration was shortened below time_, nothing is left and the cycle ends at once. The next
    // cycle is at least kMinDuration long, so the loop always moves forward.
    const float left = std::max(cycle - time_, 0.f);
    const bool cycleEnds = remaining >= left;
    const float step = cycleEnds ? left : remaining;
    const float from = time_;
    // Uses the exact cycle length at the end, because from + step could round to just below it and
    // miss a burst set at duration.
    const float to = cycleEnds ? cycle : from + step;
    // Carries fractions between frames. At 10 per second and steps of 0.016 s the carry grows by
    // 0.16, reaches 1.12 on the seventh step, emits one particle and keeps 0.12.
    rateCarry_ += rateOverTime * step;
    const int byRate = static_cast<int>(rateCarry_);
    rateCarry_ -= static_cast<float>(byRate);
    Emit(byRate, random);
    EmitBursts(from, to, cycleEnds, random);
    time_ = to;
    remaining -= step;
    if (!cycleEnds) continue;
    if (looping) {
      // The rest of the step goes into the new cycle. With a cycle of 5 s, time 4.9 and dt 0.3,
      // 0.1 s ends this one and 0.2 s opens the next. The rate carry is kept across the join.
      time_ = 0.f;
    } else {
      emitting_ = false;
    }
  }
}

// Half-open [from, to) so a burst on the boundary of two frames fires once; the end of the
// cycle is included so a burst set at `duration` still fires.
void ParticleEffect::EmitBursts(float from, float to, bool cycleEnds, Random& random) {
  for (const ParticleBurst& b : bursts) {
    // With a 5 s cycle, a burst at 2 fires in the step that starts at 2, not in the one that ends
    // there. A burst at 5 has no later step and fires through the second test.
    const bool inside = b.time >= from && (b.time < to || (cycleEnds && b.time <= to));
    if (inside) Emit(b.count, random);
  }
}

void ParticleEffect::Emit(int count, Random& random) {
  const Transform& t = transform();
  // Particle size is a single number, so the largest axis of the scale is used. It is applied at
  // birth, and later scaling of the object does not change sizes().
  const float scale = MaxAbs(t.lossyScale());
  const float halfAngle = glm::radians(shapeAngle);
  for (int n = 0; n < count && count_ < capacity_; ++n) {
    glm::vec3 position(0.f);
    glm::vec3 direction(0.f, 1.f, 0.f);
    switch (shape) {
      case ParticleShape::Point:
        direction = random.OnUnitSphere();
        break;
      case ParticleShape::Sphere:
        position = random.InsideUnitSphere() * shapeRadius;
        // A point almost at the centre has no usable direction, and normalising it would divide by
        // nearly zero, so a random one is taken.
        direction = glm::dot(position, position) > 1e-12f ? glm::normalize(position) : random.OnUnitSphere();
        break;
      case ParticleShape::Cone: {
        // Farther from the centre of the base, steeper outwards, as in the engine it mirrors.
        const float around = random.Range(0.f, glm::two_pi<float>());
        // The square root spreads particles evenly over the disc. A random value of 0.25 gives a
        // reach of 0.5, and the inner half of the radius holds a quarter of the area.
        const float reach = std::sqrt(random.Value01());
        const glm::vec3 radial(std::cos(around), 0.f, std::sin(around));
        position = radial * (reach * shapeRadius);
        // With a half-angle of 25 degrees, a particle halfway out leans 12.5 degrees and one at
        // the rim the full 25.
        const float tilt = reach * halfAngle;
        direction = radial * std::sin(tilt) + glm::vec3(0.f, std::cos(tilt), 0.f);
        break;
      }
    }
    glm::vec3 velocity = direction * startSpeed;
    // Converted once at birth, so later moves of the object do not drag these particles along.
    if (simulationSpace == SimulationSpace::World) {
      position = t.TransformPoint(position);
      velocity = t.TransformVector(velocity);
    }
    const auto k = static_cast<std::size_t>(count_++);
    positions_[k] = position;
    velocities_[k] = velocity;
    ages_[k] = 0.f;
    lifetimes_[k] = startLifetime;
    sizes_[k] = startSize * scale;
    colors_[k] = startColor;
  }
}

void ParticleEffect::UpdateWorldPositions() {
  if (simulationSpace == SimulationSpace::World) {
    std::copy_n(positions_.begin(), count_, worldPositions_.begin());
    return;
  }
  const glm::mat4& m = transform().localToWorldMatrix();
  // The w of 1 includes the object's position, so local particles follow it even when their own
  // velocity is zero.
  for (std::size_t k = 0; k < Live(); ++k) worldPositions_[k] = glm::vec3(m * glm::vec4(positions_[k], 1.f));
}

void ParticleEffect::Awake() { EnsureCapacity(); }

void ParticleEffect::OnEnable() {
  // Kept so that OnDisable can leave the same system without looking it up again.
  system_ = &scene().System<ParticlesSystem>();
  system_->Add(*this);
  if (playOnAwake) PlaySelf();
}

// Switching the object off ends the show; switching it on again starts afresh.
void ParticleEffect::OnDisable() {
  // Clears as well, so no old particles reappear when the effect is enabled again.
  StopSelf(StopBehavior::StopEmittingAndClear);
  time_ = 0.f;
  if (system_) system_->Remove(*this);
  system_ = nullptr;
}

}  // namespace shelter
