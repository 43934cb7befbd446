#pragma once
// Lets code react when a pooled object is released; listeners added with removal on
// release hear only the next release.
#include "engine/core/Callback.h"
#include "engine/core/Component.h"

#include <functional>
#include <map>

namespace shelter::game {

class PoolReleaseHandler final : public Component {
 public:
  Multicast<> OnRelease;

  // Adding the same listener twice with removal on release is a usage error
  // (std::invalid_argument), like storing a key twice.
  void AddListener(CallbackKey listener, std::function<void()> onReleaseAction, bool removeListenerOnRelease);
  void RemoveListener(CallbackKey listenerToRemove);
  void Release();

 private:
  struct KeyLess {
    bool operator()(const CallbackKey& a, const CallbackKey& b) const {
      if (a.target != b.target) return a.target < b.target;
      return a.method < b.method;
    }
  };
  std::map<CallbackKey, std::function<void()>, KeyLess> autoRemoveActions;
};

}  // namespace shelter::game
