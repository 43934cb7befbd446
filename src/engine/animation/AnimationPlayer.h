#pragma once
// Plays animation clips on the transforms below its object. Each clip added has one
// playing state; states play on layers, where a higher layer overrides lower ones by its
// weight. Within a layer, CrossFade fades the chosen clip in at a fixed rate (a full
// change takes the fade time) while the layer's other clips fade out at the same rate; a
// clip that is already playing carries on from where it is.
//
// The blended pose is written once per frame by the AnimationSystem, after Update. A
// channel no playing clip animates is left alone, so game code may move it freely.
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace shelter {

class GameObject;
class Transform;

class AnimationPlayer : public Component {
 public:
  // Material floats are applied through a setter handed out per object and property name
  // (once, when a clip's tracks are resolved); an empty setter means the property does not
  // exist there. By default the setter writes the float of the object's MeshRenderer
  // material; a binder set here replaces that (tests, other renderers).
  using FloatSetter = std::function<void(float)>;
  using FloatBinder = std::function<FloatSetter(GameObject& target, std::string_view property)>;
  static void SetFloatBinder(FloatBinder binder);

  AnimationPlayer();
  ~AnimationPlayer() override;

  // Editor-set: the default clip, played when the component starts if playAutomatically.
  std::shared_ptr<const AnimationClip> clip;
  std::vector<std::shared_ptr<const AnimationClip>> clips;
  bool playAutomatically = true;
  // Multiplies every state's speed.
  float speed = 1.f;
  // Runs on the unscaled clock (menus and pop-ups while the game is slowed).
  bool unscaledTime = false;

  // Adds a clip under `name` (the clip's own name when empty); adding a name again
  // returns the existing state.
  AnimationState* AddClip(std::shared_ptr<const AnimationClip> clip, std::string_view name = {});
  AnimationState* GetState(std::string_view name) const;
  AnimationState* GetState(const AnimationClip& clip) const;
  std::size_t stateCount() const { return states_.size(); }
  AnimationState& state(std::size_t index) const { return *states_[index]; }

  // Starts at once at full weight and stops the layer's other clips. A playing clip is
  // not rewound.
  AnimationState* Play(std::string_view name);
  AnimationState* Play(std::string_view name, int layer);
  AnimationState* Play(const std::shared_ptr<const AnimationClip>& clip, int layer = 0);
  AnimationState* CrossFade(std::string_view name, float fadeLength);
  AnimationState* CrossFade(std::string_view name, float fadeLength, int layer);
  // Adds the clip first if this player does not know it yet.
  AnimationState* CrossFade(const std::shared_ptr<const AnimationClip>& clip, float fadeLength, int layer = 0);

  // Fades a whole layer's weight towards `targetWeight` over `duration` seconds.
  void FadeLayer(int layer, float targetWeight, float duration);
  float LayerWeight(int layer) const;
  // The state last started on a layer by Play or CrossFade, while it plays.
  AnimationState* LayerState(int layer) const;

  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying(std::string_view name) const;
  bool isPlaying() const;

  // One frame: advances every playing state by `dt` seconds and writes the pose.
  void Tick(float dt);
  // Writes the pose of the states as they are, without advancing them.
  void Sample();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct TransformBinding;
  struct FloatBinding;
  struct Layer {
    int index = 0;
    float weight = 1.f;
    float target = 1.f;
    float rate = 0.f;
    AnimationState* current = nullptr;
  };

  AnimationState* Require(std::string_view name);
  AnimationState* Require(const std::shared_ptr<const AnimationClip>& clip);
  AnimationState* PlayState(AnimationState& s, int layer);
  AnimationState* FadeState(AnimationState& s, float fadeLength, int layer);
  void Enable(AnimationState& s);
  void StopState(AnimationState& s);
  void Resolve(AnimationState& s);
  int BindTransform(std::string_view path, const AnimationClip& clip);
  int BindFloat(const FloatTrack& track, const AnimationClip& clip);
  Layer& LayerAt(int layer);
  const Layer* FindLayer(int layer) const;
  void Advance(float dt);
  void AdvanceState(AnimationState& s, float dt);
  void AdvanceLayers(float dt);
  void BlendLayer(int layer);
  void Accumulate(const AnimationState& s, float w);
  void EndLayer();
  void Write();

  std::vector<std::unique_ptr<AnimationState>> states_;
  std::vector<TransformBinding> transformBindings_;
  std::vector<FloatBinding> floatBindings_;
  std::vector<Layer> layers_;
  std::vector<int> layerOrder_;  // distinct layers of playing states, highest first
};

}  // namespace shelter
