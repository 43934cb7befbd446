#pragma once
// Base of data-driven event effects: an effect describes the context it works on and
// applies itself to it. The game ships no concrete effect; designers' tools may.
#include "game/utilities/EffectsContext.h"

#include <string>

namespace shelter::game {

class EventEffectBase {
 public:
  virtual ~EventEffectBase() = default;
  const std::string& EffectName() const { return effectName; }
  const EffectsContext& Context() const { return context; }

  virtual EffectsContext GenerateContextScheme() = 0;
  virtual void ApplyToContext() = 0;

 protected:
  EventEffectBase() = default;
  // Derived constructors call this once they can describe their context; a virtual call
  // from this base's constructor would not reach them.
  void InitializeContext() { context = GenerateContextScheme(); }

  std::string effectName;

 private:
  EffectsContext context;
};

}  // namespace shelter::game
