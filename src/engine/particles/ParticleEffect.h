#pragma once
// A particle emitter in the manner of the engine the game was designed for, kept simple:
// one main cycle of `duration` seconds that emits at a rate and in bursts, particles that
// fly straight under gravity and die at the end of their lifetime. ParticlesSystem moves
// every enabled effect once a frame; the front end draws positions(), sizes() and colors().
//
// Buffers hold `maxParticles` and are sized when the effect wakes or plays, never in a
// frame; emission beyond the limit is dropped. Random numbers come from the scene, so a
// seeded run emits the same particles every time.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

#include <glm/vec3.hpp>

#include <span>
#include <vector>

namespace shelter {

class ParticlesSystem;
class Random;

struct ParticleBurst {
  float time = 0.f;  // seconds into the cycle
  int count = 30;
};

// Where particles start. The cone opens along the object's local +Y (up).
enum class ParticleShape { Point, Sphere, Cone };
// Local: particles move with the object. World: once out, they stay where they were sent.
enum class SimulationSpace { Local, World };
enum class StopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleEffect : public Component {
 public:
  static constexpr int kMaxParticlesLimit = 100000;
  static constexpr float kMinDuration = 0.05f;
  static constexpr float kGravity = 9.81f;

  float duration = 5.f;  // one emission cycle, seconds
  bool looping = true;
  bool playOnAwake = true;
  float startLifetime = 5.f;
  float startSpeed = 5.f;
  float startSize = 1.f;
  Color startColor = Color::White();
  float gravityModifier = 0.f;
  int maxParticles = 1000;
  SimulationSpace simulationSpace = SimulationSpace::Local;

  float rateOverTime = 10.f;  // particles per second
  std::vector<ParticleBurst> bursts;

  ParticleShape shape = ParticleShape::Cone;
  float shapeRadius = 1.f;
  float shapeAngle = 25.f;  // cone half-angle, degrees

  // With children, every enabled effect on an active object below plays, stops or clears
  // as well. Play restarts the cycle of an effect that is not emitting; one that is keeps
  // going. Effects on inactive objects are left alone.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  // Emitting or with particles still alive.
  bool IsPlaying(bool withChildren = true) const;
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return count_; }
  // Seconds into the current cycle.
  float time() const { return time_; }

  // Live particles, in no particular order; positions are in world space.
  std::span<const glm::vec3> positions() const { return {worldPositions_.data(), Live()}; }
  std::span<const float> sizes() const { return {sizes_.data(), Live()}; }
  std::span<const Color> colors() const { return {colors_.data(), Live()}; }
  std::span<const float> ages() const { return {ages_.data(), Live()}; }
  std::span<const float> lifetimes() const { return {lifetimes_.data(), Live()}; }

  // One step of `dt` seconds; ParticlesSystem calls it for every enabled effect.
  void Simulate(float dt, Random& random);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::size_t Live() const { return static_cast<std::size_t>(count_); }
  void PlaySelf();
  void StopSelf(StopBehavior behavior);
  void ClearSelf() { count_ = 0; }
  void Sanitize();
  void EnsureCapacity();
  void AgeAndMove(float dt);
  void AdvanceEmission(float dt, Random& random);
  void EmitBursts(float from, float to, bool cycleEnds, Random& random);
  void Emit(int count, Random& random);
  void RemoveAt(int index);
  void UpdateWorldPositions();

  // In the simulation space.
  std::vector<glm::vec3> positions_;
  std::vector<glm::vec3> velocities_;
  std::vector<float> ages_;
  std::vector<float> lifetimes_;
  std::vector<float> sizes_;
  std::vector<Color> colors_;
  std::vector<glm::vec3> worldPositions_;
  int capacity_ = 0;
  int count_ = 0;
  float time_ = 0.f;
  float rateCarry_ = 0.f;
  bool emitting_ = false;
  bool burstWarned_ = false;  // once per effect, not every time a pooled copy replays
  ParticlesSystem* system_ = nullptr;
};

}  // namespace shelter
