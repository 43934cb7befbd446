#pragma once
// Scenes of many junk for measuring how the game scales: the bundled shelter scene with
// `count` more junk beside its own, copied from the bundled junk templates
// (grass, garbage and crates with their materials, clips and effects; every fourth crate
// shows its tool display, as in the bundled scene), laid out on a grid around a clearing
// around the bundled area where the hero starts.
#include <string>

namespace shelter::bench {

// The scene file's text. Template files are named by absolute path, so the text can be
// written anywhere.
std::string JunkSceneText(int count);

// Writes the scene to `folder` (created when missing) and returns the file's path.
std::string WriteJunkScene(int count, const std::string& folder);

// Grid spacing between junk and the radius of the hero's clearing, in world units.
inline constexpr float kJunkSpacing = 2.5f;
inline constexpr float kClearing = 12.f;

}  // namespace shelter::bench
