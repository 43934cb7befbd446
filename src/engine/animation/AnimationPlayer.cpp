/*
 * Blends the clips playing on one object's hierarchy into a single pose per frame. Play, CrossFade
 * and Stop only change states: their layer, weight, time and fade target. Tick then advances times
 * and fades, and Write builds the pose in accumulators that all states share. Layers add to these
 * from the highest down, each taking a share of what the layers above left, and the part nobody
 * claims is filled from the rest pose. Tracks are bound when a state is first started; states keep
 * indices into the shared binding lists, so entries there must not be removed or reordered.
 */
#include "engine/animation/AnimationPlayer.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>

namespace shelter {
namespace {
// A channel whose total weight is not above this counts as not animated and is left unwritten.
constexpr float kEpsilon = 1e-6f;

// Shared by all players. A function-local static is built on first use, so a binder can be set
// even during static initialisation.
AnimationPlayer::FloatBinder& Binder() {
  static AnimationPlayer::FloatBinder binder;
  return binder;
}

// What the layers above have left of a channel, and what the layer being blended takes.
inline glm::vec3 ZeroOf(glm::vec3*) { return glm::vec3(0.f); }
// All four parts are zero, not the identity, because weighted rotations are added onto it.
inline glm::quat ZeroOf(glm::quat*) { return glm::quat(0.f, 0.f, 0.f, 0.f); }
inline float ZeroOf(float*) { return 0.f; }

// Running weighted sum of one animated value. If a layer of weight 0.75 comes first, EndLayer
// leaves 0.25 remaining; a full-weight layer below then adds only 0.25, which brings total to 1.
template <class T>
struct Channel {
  // The null pointer only selects the overload by type and is never read.
  T sum = ZeroOf(static_cast<T*>(nullptr));
  float total = 0.f;
  float remaining = 1.f;
  float used = 0.f;

  void Reset() { *this = Channel{}; }
  // Reads remaining but does not reduce it, so every state of a layer is measured against the same
  // amount. Two states of weight 0.5 get 0.5 each; deducting at once would leave the second only
  // 0.25.
  float Share(float w) const { return w * remaining; }
  void EndLayer() {
    remaining = std::max(0.f, remaining - used);
    used = 0.f;
  }
};

// Without a binder of its own, a float track drives the named float of the material of
// the target's mesh renderer (its private copy, so shared materials stay untouched).
AnimationPlayer::FloatSetter RendererFloat(GameObject& target, std::string_view property) {
  MeshRenderer* renderer = target.GetComponent<MeshRenderer>();
  if (!renderer) return {};
  // The setter may outlive the renderer, so it holds a weak reference and does nothing once the
  // renderer is gone.
  WeakRef<MeshRenderer> ref(renderer);
  const int id = Material::PropertyToID(property);
  return [ref, id](float v) {
    MeshRenderer* r = ref.Get();
    if (!r) return;
    if (auto m = r->material()) m->SetFloat(id, v);
  };
}

// Maps playing time to a time inside the clip. With length 2, a looping clip at 5 samples at 1,
// and at -0.5 (played backwards) at 1.5; other wrap modes hold the nearest end. A length of 0
// leaves early because fmod by zero gives NaN.
float SampleTime(const AnimationState& s) {
  const float len = s.length();
  if (len <= 0.f) return 0.f;
  if (s.clip().wrapMode != WrapMode::Loop) return std::clamp(s.time, 0.f, len);
  const float t = std::fmod(s.time, len);
  return t < 0.f ? t + len : t;
}

// Returns exactly the target on the last step instead of overshooting, so callers can test for
// arrival with a plain equality.
float MoveTowards(float from, float to, float step) {
  if (std::abs(to - from) <= step) return to;
  return from + (to > from ? step : -step);
}
}  // namespace

// One per animated path, shared by all clips that animate it, so that their contributions meet in
// the same sums.
struct AnimationPlayer::TransformBinding {
  std::string path;
  WeakRef<GameObject> object;
  glm::vec3 restPosition{0.f};
  glm::quat restRotation{1.f, 0.f, 0.f, 0.f};
  glm::vec3 restScale{1.f};
  Channel<glm::vec3> position;
  Channel<glm::quat> rotation;
  Channel<glm::vec3> scale;
};

struct AnimationPlayer::FloatBinding {
  std::string path;
  std::string property;
  FloatSetter setter;
  Channel<float> value;
};

// Affects only tracks bound afterwards; existing bindings keep the setter they were given.
void AnimationPlayer::SetFloatBinder(FloatBinder binder) { Binder() = std::move(binder); }

// Constructor and destructor are defined here because the binding vectors need their element types
// complete, and the header only declares those.
AnimationPlayer::AnimationPlayer() = default;
AnimationPlayer::~AnimationPlayer() = default;

void AnimationPlayer::Start() {
  // The default clip may be listed in clips as well; the second AddClip then just finds the
  // existing state.
  if (clip) AddClip(clip);
  for (const auto& c : clips)
    if (c) AddClip(c);
  if (playAutomatically && clip) Play(clip, 0);
}

void AnimationPlayer::OnEnable() { scene().System<AnimationSystem>().Add(*this); }
void AnimationPlayer::OnDisable() { scene().System<AnimationSystem>().Remove(*this); }

AnimationState* AnimationPlayer::AddClip(std::shared_ptr<const AnimationClip> added, std::string_view name) {
  if (!added) {
    Log::Warningf("AnimationPlayer on '{}': cannot add an empty clip", gameObject().path());
    return nullptr;
  }
  const std::string_view key = name.empty() ? std::string_view(added->name) : name;
  // The name alone decides: a different clip under a name already in use is not added.
  if (AnimationState* existing = GetState(key)) return existing;
  if (added->length <= 0.f)
    Log::Warningf("AnimationPlayer on '{}': clip '{}' has no length; it plays as a still pose", gameObject().path(), key);
  // The key may point into the clip's own name. It is copied into a string before make_unique runs
  // and moves the clip pointer.
  states_.push_back(std::make_unique<AnimationState>(*this, std::move(added), std::string(key)));
  // There can be no more distinct layers than states, so Write can fill the list each frame
  // without allocating.
  layerOrder_.reserve(states_.size());
  return states_.back().get();
}

AnimationState* AnimationPlayer::GetState(std::string_view name) const {
  for (const auto& s : states_)
    if (s->name() == name) return s.get();
  return nullptr;
}

// Matches the clip object itself, not its name.
AnimationState* AnimationPlayer::GetState(const AnimationClip& wanted) const {
  for (const auto& s : states_)
    if (&s->clip() == &wanted) return s.get();
  return nullptr;
}

AnimationState* AnimationPlayer::Require(std::string_view name) {
  AnimationState* s = GetState(name);
  if (!s) Log::Warningf("AnimationPlayer on '{}': no clip named '{}'", gameObject().path(), name);
  return s;
}

AnimationState* AnimationPlayer::Require(const std::shared_ptr<const AnimationClip>& wanted) {
  if (!wanted) {
    Log::Warningf("AnimationPlayer on '{}': asked to play an empty clip", gameObject().path());
    return nullptr;
  }
  if (AnimationState* s = GetState(*wanted)) return s;
  return AddClip(wanted);
}

AnimationState* AnimationPlayer::Play(std::string_view name) {
  AnimationState* s = Require(name);
  // Without a layer argument the state stays on the layer it was last given.
  return s ? PlayState(*s, s->layer) : nullptr;
}

AnimationState* AnimationPlayer::Play(std::string_view name, int layer) {
  AnimationState* s = Require(name);
  return s ? PlayState(*s, layer) : nullptr;
}

AnimationState* AnimationPlayer::Play(const std::shared_ptr<const AnimationClip>& wanted, int layer) {
  AnimationState* s = Require(wanted);
  return s ? PlayState(*s, layer) : nullptr;
}

AnimationState* AnimationPlayer::CrossFade(std::string_view name, float fadeLength) {
  AnimationState* s = Require(name);
  return s ? FadeState(*s, fadeLength, s->layer) : nullptr;
}

AnimationState* AnimationPlayer::CrossFade(std::string_view name, float fadeLength, int layer) {
  AnimationState* s = Require(name);
  return s ? FadeState(*s, fadeLength, layer) : nullptr;
}

AnimationState* AnimationPlayer::CrossFade(const std::shared_ptr<const AnimationClip>& wanted, float fadeLength,
                                           int layer) {
  AnimationState* s = Require(wanted);
  return s ? FadeState(*s, fadeLength, layer) : nullptr;
}

// Prepares a state to play. One already playing keeps its time and weight, which lets a fade
// continue from where it is; a stopped one begins at time 0 and weight 0.
void AnimationPlayer::Enable(AnimationState& s) {
  if (!s.resolved_) Resolve(s);
  if (s.enabled) return;
  s.enabled = true;
  s.time = 0.f;
  s.weight = 0.f;
}

AnimationState* AnimationPlayer::PlayState(AnimationState& s, int layer) {
  s.layer = layer;
  Enable(s);
  s.weight = 1.f;
  // Cancels any fade in progress, including a pending stop from an earlier CrossFade to another
  // clip.
  s.fadeTarget_ = 1.f;
  s.fadeRate_ = 0.f;
  s.stopWhenFaded_ = false;
  for (const auto& other : states_)
    if (other.get() != &s && other->layer == layer && other->enabled) StopState(*other);
  LayerAt(layer).current = &s;
  return &s;
}

AnimationState* AnimationPlayer::FadeState(AnimationState& s, float fadeLength, int layer) {
  // An immediate change, which also keeps the division below away from zero.
  if (fadeLength <= 0.f) return PlayState(s, layer);
  // Weight per second for a full change: a fadeLength of 0.5 gives 2, so a state already at weight
  // 0.5 arrives after 0.25 seconds.
  const float rate = 1.f / fadeLength;
  s.layer = layer;
  Enable(s);
  s.fadeTarget_ = 1.f;
  s.fadeRate_ = s.weight < 1.f ? rate : 0.f;
  // The state may have been fading out; without this it could still be marked to stop.
  s.stopWhenFaded_ = false;
  for (const auto& other : states_) {
    AnimationState& o = *other;
    if (&o == &s || o.layer != layer || !o.enabled) continue;
    o.fadeTarget_ = 0.f;
    o.fadeRate_ = rate;
    o.stopWhenFaded_ = true;
  }
  LayerAt(layer).current = &s;
  return &s;
}

// Ends a state without touching the pose: transforms keep the values last written until another
// clip or game code moves them.
void AnimationPlayer::StopState(AnimationState& s) {
  s.enabled = false;
  s.weight = 0.f;
  s.time = 0.f;
  s.fadeTarget_ = 0.f;
  s.fadeRate_ = 0.f;
  s.stopWhenFaded_ = false;
  s.stopAfterSample_ = false;
  // LayerState must not go on reporting a state that was stopped.
  for (Layer& l : layers_)
    if (l.current == &s) l.current = nullptr;
}

void AnimationPlayer::FadeLayer(int layer, float targetWeight, float duration) {
  Layer& l = LayerAt(layer);
  l.target = std::clamp(targetWeight, 0.f, 1.f);
  if (duration <= 0.f) {
    l.weight = l.target;
    l.rate = 0.f;
    return;
  }
  // The rate comes from the distance left, so the fade takes the full duration wherever it starts:
  // from 1 to 0.25 over 0.5 seconds is 1.5 per second.
  l.rate = std::abs(l.target - l.weight) / duration;
}

float AnimationPlayer::LayerWeight(int layer) const {
  const Layer* l = FindLayer(layer);
  // A layer nobody has set up counts fully, the same as the default weight of a new Layer.
  return l ? l->weight : 1.f;
}

AnimationState* AnimationPlayer::LayerState(int layer) const {
  const Layer* l = FindLayer(layer);
  return l && l->current && l->current->enabled ? l->current : nullptr;
}

// Creates the layer on first use. The reference is good only until another layer is added, since
// the vector may then move its elements.
AnimationPlayer::Layer& AnimationPlayer::LayerAt(int layer) {
  for (Layer& l : layers_)
    if (l.index == layer) return l;
  layers_.push_back(Layer{layer});
  return layers_.back();
}

const AnimationPlayer::Layer* AnimationPlayer::FindLayer(int layer) const {
  for (const Layer& l : layers_)
    if (l.index == layer) return &l;
  return nullptr;
}

void AnimationPlayer::Stop() {
  for (const auto& s : states_) StopState(*s);
}

void AnimationPlayer::Stop(std::string_view name) {
  if (AnimationState* s = GetState(name)) StopState(*s);
}

bool AnimationPlayer::IsPlaying(std::string_view name) const {
  const AnimationState* s = GetState(name);
  return s && s->enabled;
}

bool AnimationPlayer::isPlaying() const {
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled; });
}

// --- Binding -------------------------------------------------------------------------

void AnimationPlayer::Resolve(AnimationState& s) {
  // Set even if some tracks find no target: a state is resolved once, so missing objects are
  // neither searched for nor warned about again on later plays.
  s.resolved_ = true;
  const AnimationClip& c = s.clip();
  s.transformBindings_.clear();
  s.floatBindings_.clear();
  // One index per track in the clip's order, with -1 for failures, because Accumulate pairs tracks
  // and bindings by position.
  for (const TransformTrack& t : c.transformTracks) s.transformBindings_.push_back(BindTransform(t.path, c));
  for (const FloatTrack& t : c.floatTracks) s.floatBindings_.push_back(BindFloat(t, c));
}

int AnimationPlayer::BindTransform(std::string_view path, const AnimationClip& c) {
  // Reusing the entry keeps one accumulator and one rest pose per path, whichever clip was bound
  // first.
  for (std::size_t i = 0; i < transformBindings_.size(); ++i)
    if (transformBindings_[i].path == path) return static_cast<int>(i);
  GameObject* target = path.empty() ? &gameObject() : gameObject().Find(path);
  if (!target) {
    Log::Warningf("AnimationPlayer on '{}': clip '{}' animates '{}', which does not exist", gameObject().path(), c.name,
                  path);
    return -1;
  }
  TransformBinding b;
  b.path = std::string(path);
  b.object.Reset(target);
  const Transform& t = target->transform();
  // The rest pose is whatever the object holds at this first binding; partly weighted blends are
  // filled up with it from then on.
  b.restPosition = t.localPosition();
  b.restRotation = t.localRotation();
  b.restScale = t.localScale();
  transformBindings_.push_back(std::move(b));
  return static_cast<int>(transformBindings_.size() - 1);
}

int AnimationPlayer::BindFloat(const FloatTrack& track, const AnimationClip& c) {
  for (std::size_t i = 0; i < floatBindings_.size(); ++i)
    if (floatBindings_[i].path == track.path && floatBindings_[i].property == track.property) return static_cast<int>(i);
  GameObject* target = track.path.empty() ? &gameObject() : gameObject().Find(track.path);
  FloatSetter setter;
  if (target) setter = Binder() ? Binder()(*target, track.property) : RendererFloat(*target, track.property);
  // Rejecting an empty setter here is what allows Write to call setters unchecked.
  if (!setter) {
    Log::Warningf("AnimationPlayer on '{}': clip '{}' animates '{}' of '{}', which cannot be found", gameObject().path(),
                  c.name, track.property, track.path);
    return -1;
  }
  floatBindings_.push_back(FloatBinding{track.path, track.property, std::move(setter), {}});
  return static_cast<int>(floatBindings_.size() - 1);
}

// --- Frame ---------------------------------------------------------------------------

void AnimationPlayer::Tick(float dt) {
  // States that reach their end in Advance are only marked, because they must still be enabled in
  // Write for their final pose to be shown.
  Advance(dt);
  Write();
  for (const auto& s : states_)
    if (s->stopAfterSample_) StopState(*s);
}

void AnimationPlayer::Sample() { Write(); }

void AnimationPlayer::Advance(float dt) {
  for (const auto& s : states_)
    if (s->enabled) AdvanceState(*s, dt);
  AdvanceLayers(dt);
}

void AnimationPlayer::AdvanceState(AnimationState& s, float dt) {
  const float v = s.effectiveSpeed();
  s.time += dt * v;
  // A Once clip ends at the length when running forwards and at 0 when running backwards. With
  // length 1, a step to 1.05 is pulled back to 1 so the last pose is exact.
  if (s.clip().wrapMode == WrapMode::Once) {
    const float len = s.length();
    if (v >= 0.f && s.time >= len) {
      s.time = len;
      s.stopAfterSample_ = true;
    } else if (v < 0.f && s.time <= 0.f) {
      s.time = 0.f;
      s.stopAfterSample_ = true;
    }
  }
  if (s.fadeRate_ <= 0.f) return;
  s.weight = MoveTowards(s.weight, s.fadeTarget_, s.fadeRate_ * dt);
  if (s.weight != s.fadeTarget_) return;
  s.fadeRate_ = 0.f;
  // Only a fade started by CrossFade to another clip ends the state.
  if (s.fadeTarget_ <= 0.f && s.stopWhenFaded_) StopState(s);
}

void AnimationPlayer::AdvanceLayers(float dt) {
  for (Layer& l : layers_) {
    if (l.rate <= 0.f) continue;
    l.weight = MoveTowards(l.weight, l.target, l.rate * dt);
    if (l.weight == l.target) l.rate = 0.f;
  }
}

void AnimationPlayer::Write() {
  for (TransformBinding& b : transformBindings_) {
    b.position.Reset();
    b.rotation.Reset();
    b.scale.Reset();
  }
  for (FloatBinding& b : floatBindings_) b.value.Reset();

  // Collects each layer that has something to blend, once. Descending order matters: the layer
  // blended first takes its share from the whole.
  layerOrder_.clear();
  for (const auto& s : states_) {
    if (!s->enabled || s->weight <= 0.f) continue;
    if (std::find(layerOrder_.begin(), layerOrder_.end(), s->layer) == layerOrder_.end()) layerOrder_.push_back(s->layer);
  }
  std::sort(layerOrder_.begin(), layerOrder_.end(), std::greater<>());
  for (int layer : layerOrder_) BlendLayer(layer);

  for (TransformBinding& b : transformBindings_) {
    GameObject* o = b.object.Get();
    if (!o) continue;
    Transform& t = o->transform();
    if (b.position.total > kEpsilon)
      t.SetLocalPosition(b.position.sum + b.restPosition * std::max(0.f, 1.f - b.position.total));
    if (b.scale.total > kEpsilon) t.SetLocalScale(b.scale.sum + b.restScale * std::max(0.f, 1.f - b.scale.total));
    if (b.rotation.total > kEpsilon) {
      glm::quat rest = b.restRotation;
      // A quaternion and its negative are the same rotation, but adding opposite signs would
      // cancel instead of blend. The sum is normalised because weighted quaternions do not add up
      // to unit length.
      if (glm::dot(b.rotation.sum, rest) < 0.f) rest = -rest;
      t.SetLocalRotation(glm::normalize(b.rotation.sum + rest * std::max(0.f, 1.f - b.rotation.total)));
    }
  }
  for (FloatBinding& b : floatBindings_)
    if (b.value.total > kEpsilon) b.setter(b.value.sum / b.value.total);
}

// Turns state weights into shares of the layer. Weights 1 and 0.5 add up to 1.5 and become 2/3 and
// 1/3; weights 0.25 and 0.25 stay as they are and leave half for the layers below.
void AnimationPlayer::BlendLayer(int layer) {
  float sum = 0.f;
  for (const auto& s : states_)
    if (s->enabled && s->layer == layer) sum += s->weight;
  // Weights within a layer share at most the whole of what is left to it.
  const float norm = sum > 1.f ? 1.f / sum : 1.f;
  const float layerWeight = LayerWeight(layer);
  for (const auto& s : states_) {
    if (!s->enabled || s->layer != layer) continue;
    const float w = s->weight * norm * layerWeight;
    if (w > 0.f) Accumulate(*s, w);
  }
  EndLayer();
}

void AnimationPlayer::Accumulate(const AnimationState& s, float w) {
  const float time = SampleTime(s);
  const AnimationClip& c = s.clip();
  // The second bound covers a state whose public enabled flag was set without Play or CrossFade:
  // it has no bindings yet and adds nothing.
  for (std::size_t i = 0; i < c.transformTracks.size() && i < s.transformBindings_.size(); ++i) {
    const int index = s.transformBindings_[i];
    if (index < 0) continue;
    const TransformTrack& track = c.transformTracks[i];
    TransformBinding& b = transformBindings_[static_cast<std::size_t>(index)];
    // A track without position keys must not claim weight, or it would pull the position towards
    // zero.
    if (!track.position.empty()) {
      const float share = b.position.Share(w);
      b.position.sum += SampleTrack(track.position, time) * share;
      b.position.total += share;
      b.position.used += share;
    }
    if (!track.scale.empty()) {
      const float share = b.scale.Share(w);
      b.scale.sum += SampleTrack(track.scale, time) * share;
      b.scale.total += share;
      b.scale.used += share;
    }
    if (!track.rotation.empty()) {
      const float share = b.rotation.Share(w);
      glm::quat q = SampleTrack(track.rotation, time);
      // Each rotation is turned to the side of the sum so far, and the first one to the side of
      // the rest rotation, so that all of them add up along the short way.
      const glm::quat reference = b.rotation.total > 0.f ? b.rotation.sum : b.restRotation;
      if (glm::dot(q, reference) < 0.f) q = -q;
      b.rotation.sum += q * share;
      b.rotation.total += share;
      b.rotation.used += share;
    }
  }
  for (std::size_t i = 0; i < c.floatTracks.size() && i < s.floatBindings_.size(); ++i) {
    const int index = s.floatBindings_[i];
    if (index < 0) continue;
    FloatBinding& b = floatBindings_[static_cast<std::size_t>(index)];
    const float share = b.value.Share(w);
    b.value.sum += SampleTrack(c.floatTracks[i].keys, time) * share;
    b.value.total += share;
    b.value.used += share;
  }
}

// Runs once all states of a layer have been added; only now does their use reduce what lower
// layers can take.
void AnimationPlayer::EndLayer() {
  for (TransformBinding& b : transformBindings_) {
    b.position.EndLayer();
    b.rotation.EndLayer();
    b.scale.EndLayer();
  }
  for (FloatBinding& b : floatBindings_) b.value.EndLayer();
}

}  // namespace shelter
