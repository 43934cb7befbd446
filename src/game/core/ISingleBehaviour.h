#pragma once

namespace shelter::game {

// A behaviour that runs exclusively on its target while it is the top of the target's
// SingleBehaviourStack.
template <class T>
class ISingleBehaviour {
 public:
  virtual ~ISingleBehaviour() = default;
  virtual void OnStart(T target) = 0;
  virtual void OnEnd(T target) = 0;
};

}  // namespace shelter::game
