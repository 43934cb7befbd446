/*
 * Owns the named elements an effect works on; Value lends a view that must not outlive the context
 * or its replacement.
 */
#pragma once
#include "game/utilities/EffectsContextElement.h"

#include <span>
#include <vector>

namespace shelter::game {

class EffectsContext {
 public:
  EffectsContext() = default;
  explicit EffectsContext(std::vector<EffectsContextElement> elements) : value(std::move(elements)) {}
  std::span<const EffectsContextElement> Value() const { return value; }

 private:
  std::vector<EffectsContextElement> value;
};

}  // namespace shelter::game
