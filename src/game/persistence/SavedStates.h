#pragma once
// The saved state of each kind of world object. They live here, below the components that
// own them, so the save store knows the records without knowing the components; each
// component keeps its old nested name for its state (`Hero::HeroState`, ...). The save
// file names them by those nested names (SaveRecord.h), whatever C++ type holds them.
#include <glm/vec3.hpp>

namespace shelter::game {

struct BuildingState {
  bool IsBuilt = false;
};

struct ChestState {
  bool Collected = false;
};

struct HeroState {
  glm::vec3 Position{0.f, 0.f, 0.f};
};

struct JunkState {
  bool IsCleared = false;
};

struct TutorialState {
  bool IsShowed = false;
};

}  // namespace shelter::game
