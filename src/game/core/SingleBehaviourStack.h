#pragma once
// Keeps the behaviours of one target in order, bottom first; only the top one is started.
// The same behaviour may be in the stack more than once.
#include "engine/core/Log.h"
#include "game/core/ISingleBehaviour.h"

#include <algorithm>
#include <vector>

namespace shelter::game {

template <class T>
class SingleBehaviourStack {
 public:
  explicit SingleBehaviourStack(T target) : target(target) {}

  void Add(ISingleBehaviour<T>* behaviour) {
    if (!stack.empty()) stack.back()->OnEnd(target);
    stack.push_back(behaviour);
    behaviour->OnStart(target);
  }

  void Remove(ISingleBehaviour<T>* behaviour) {
    auto it = std::find(stack.begin(), stack.end(), behaviour);
    if (it == stack.end()) {
      Log::Error("noo");
      return;
    }
    if (it + 1 != stack.end()) {
      stack.erase(it);  // below the top: leaves silently, the top stays active
      return;
    }
    behaviour->OnEnd(target);
    stack.pop_back();
    if (!stack.empty()) stack.back()->OnStart(target);
  }

  const std::vector<ISingleBehaviour<T>*>& Behaviours() const { return stack; }
  ISingleBehaviour<T>* Top() const { return stack.empty() ? nullptr : stack.back(); }

 private:
  std::vector<ISingleBehaviour<T>*> stack;
  T target;
};

}  // namespace shelter::game
