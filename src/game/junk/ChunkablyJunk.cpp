/*
 * Passes the junk's health fraction on to a DestructionAnimation, which swaps the whole model for
 * pieces and sheds them. Remember stores nothing here; it checks the setup and logs what is wrong.
 */
#include "game/junk/ChunkablyJunk.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/junk/DestructionAnimation.h"
#include "game/junk/Junk.h"

namespace shelter::game {

void ChunkablyJunk::Remember() {
  if (&junk->gameObject() != &gameObject())
    Log::Errorf("ChunkablyJunk \"{}\" is not on its Junk's object", gameObject().path());
  if (!destructionAnimation)
    Log::Errorf("ChunkablyJunk \"{}\" has no destructionAnimation; it never breaks", gameObject().path());
}

void ChunkablyJunk::ApplyHealth(float f) {
  if (destructionAnimation) destructionAnimation->UpdateStay(f);
}

}  // namespace shelter::game
