#pragma once
// The `shelter-design` command: the level designers' operations on scene files (see
// docs/level-design.md). Output and errors go to the given streams so tests can read them.
#include <ostream>

namespace shelter {
class ComponentRegistry;
}

namespace shelter::design {

inline constexpr int kDesignOk = 0;
inline constexpr int kDesignFailure = 1;   // a file could not be written
inline constexpr int kDesignProblems = 2;  // bad arguments, a scene that does not load, problems found

// With the game's registrations unless the caller brings its own registry.
int RunDesign(int argc, const char* const* argv, std::ostream& out, std::ostream& err);
int RunDesign(int argc, const char* const* argv, std::ostream& out, std::ostream& err,
              const ComponentRegistry& registry);

}  // namespace shelter::design
