#pragma once
#include <any>
#include <string>
#include <typeindex>

namespace shelter::game {

// One named object a data-driven effect works on.
struct EffectsContextElement {
  std::string name;
  std::any elementReference;
  std::type_index elementType{typeid(void)};
};

}  // namespace shelter::game
