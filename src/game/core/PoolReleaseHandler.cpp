/*
 * Runs the release listeners and then drops the one-time ones, whose removal actions wait in
 * autoRemoveActions, keyed by listener.
 */
#include "game/core/PoolReleaseHandler.h"

#include <stdexcept>
#include <vector>

namespace shelter::game {

void PoolReleaseHandler::AddListener(CallbackKey listener, std::function<void()> onReleaseAction,
                                     bool removeListenerOnRelease) {
  // Checked before anything is added, so a rejected call leaves both lists as they were.
  if (removeListenerOnRelease && autoRemoveActions.count(listener))
    throw std::invalid_argument("The listener is already set to be removed on release");
  OnRelease.Add(listener, std::move(onReleaseAction));
  if (removeListenerOnRelease) autoRemoveActions.emplace(listener, [this, listener] { OnRelease.Remove(listener); });
}

void PoolReleaseHandler::RemoveListener(CallbackKey listenerToRemove) {
  OnRelease.Remove(listenerToRemove);
  autoRemoveActions.erase(listenerToRemove);
}

void PoolReleaseHandler::Release() {
  OnRelease.Invoke();
  // The actions only call OnRelease.Remove, so the map is emptied here separately.
  auto actions = std::move(autoRemoveActions);
  autoRemoveActions.clear();
  for (auto& [listener, remove] : actions) remove();
}

}  // namespace shelter::game
