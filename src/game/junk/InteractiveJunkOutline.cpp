/*
 * Switches an outline on and off with the junk's waiting flag. Awake subscribes only when both
 * references are set, so Follow can use them unchecked, and OnDestroy unsubscribes only if that
 * happened.
 */
#include "game/junk/InteractiveJunkOutline.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Outline.h"
#include "game/junk/InteractiveJunk.h"

namespace shelter::game {

void InteractiveJunkOutline::Awake() {
  if (!interactiveJunk || !outlinable) {
    Log::Errorf("InteractiveJunkOutline \"{}\" lacks {}; no outline is shown", gameObject().path(),
                interactiveJunk ? "outlinable" : "interactiveJunk");
    return;
  }
  interactiveJunk->WaitHeroStopChanged.Add(this, &InteractiveJunkOutline::Follow);
  subscribed = true;
  // The event reports changes only, so the starting state is applied by hand.
  Follow();
}

void InteractiveJunkOutline::OnDestroy() {
  if (subscribed) interactiveJunk->WaitHeroStopChanged.Remove(this, &InteractiveJunkOutline::Follow);
}

void InteractiveJunkOutline::Follow() { outlinable->SetEnabled(interactiveJunk->WaitHeroStop()); }

}  // namespace shelter::game
