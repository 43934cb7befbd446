/*
 * Hands savables the injected SaveHolder, throwing std::logic_error with the guid if there is
 * none.
 */
#include "game/persistence/SaveHandler.h"

#include <stdexcept>

namespace shelter::game {

SaveHolder& SaveHandler::Holder() const {
  if (!saveHolder) throw std::logic_error("SaveHandler \"" + guid + "\" has no SaveHolder injected");
  return *saveHolder;
}

}  // namespace shelter::game
