#pragma once
// A breakable junk sheds pieces as its health falls: its destruction animation follows the
// health fraction on every hit. Sits on the junk's own object.
#include "game/junk/JunkCleaningVisual.h"

namespace shelter::game {

class DestructionAnimation;

class ChunkablyJunk final : public JunkCleaningVisual {
 public:
  ChunkablyJunk() { DirtColorParameterName = "_Transparency"; }

  // Editor-set.
  DestructionAnimation* destructionAnimation = nullptr;

 protected:
  void Remember() override;
  void ApplyHealth(float f) override;
};

}  // namespace shelter::game
