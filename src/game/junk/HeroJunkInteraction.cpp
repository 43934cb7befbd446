/*
 * Announces the start and stop of an interaction to its listeners, and replays the work sound once
 * its last voice has ended, so calling it each frame stacks no copies.
 */
#include "game/junk/HeroJunkInteraction.h"

#include "engine/audio/AudioSystem.h"

namespace shelter::game {

void HeroJunkInteraction::StarInteraction(Hero& /*hero*/, Junk& /*junk*/) { InteractionStarted.Invoke(); }

void HeroJunkInteraction::BreakInteraction() { InteractionStoped.Invoke(); }

void HeroJunkInteraction::KeepWorkSound(const audio::SoundEffect& sound, const glm::vec3& position) {
  if (!sound) return;
  audio::AudioSystem& audio = audio::AudioSystem::Of(scene());
  if (!audio.mixer().IsPlaying(workVoice)) workVoice = audio.PlayEffect(sound, position);
}

}  // namespace shelter::game
