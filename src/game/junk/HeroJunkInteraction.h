#pragma once
// One way of cleaning one junk with one tool. InteractiveJunk picks one of its junk's
// interactions and starts it; a started interaction runs until InteractiveJunk breaks it.
#include "engine/audio/Mixer.h"
#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "game/hero/HeroToolTypeId.h"

#include <glm/vec3.hpp>

namespace shelter::audio {
struct SoundEffect;
}

namespace shelter::game {

class Hero;
class Junk;

class HeroJunkInteraction : public Component {
 public:
  Multicast<> InteractionStarted;
  Multicast<> InteractionStoped;

  virtual HeroToolTypeId RequiredTool() const = 0;
  virtual void StarInteraction(Hero& hero, Junk& junk);
  virtual void BreakInteraction();
  // One frame of work while running. The junk's InteractiveJunk calls it from its own frame
  // step, so idle interactions cost the frame nothing.
  virtual void UpdateInteraction() {}

 protected:
  // The sound of continuous work: started again each time it has played to its end, so it
  // lasts as long as the work; when the work stops, the last play ends on its own.
  void KeepWorkSound(const audio::SoundEffect& sound, const glm::vec3& position);

 private:
  audio::VoiceHandle workVoice;
};

}  // namespace shelter::game
