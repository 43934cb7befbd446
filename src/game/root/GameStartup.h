#pragma once
// What the game does once per process, before its first scene loads.
namespace shelter {
class Scene;
}

namespace shelter::game {

// Creates the ticker and the process-wide tables (the flattening matrix, the balance table,
// the play-time object) in that order. Safe to call more than once.
void OnProcessStart(Scene& scene);

}  // namespace shelter::game
