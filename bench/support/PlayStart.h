#pragma once
// Benchmarks of play measure the game as a player has it: past the first-run tutorial (which
// holds the hero at its second step until the player does what it asks), with the hero
// really walking. A benchmark seeds its data folder with a save in which the tutorial has
// been shown, then checks through a `HeroWalk` that the hero went somewhere; a run in which
// he did not fails, so a frozen game is never measured as play.
//
// SHELTER_BENCH_FIRST_RUN=1 in the environment leaves the data folder empty instead: the
// tutorial holds the hero and every benchmark of play must fail (a test runs one so).
#include "support/BenchMain.h"

#include <benchmark/benchmark.h>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>

namespace shelter {
class Scene;
class Transform;
}

namespace shelter::bench {

// Writes "save.txt" into `dataDir` (created when missing) holding only the tutorial's record,
// shown, under the save handler that the scene file gives the tutorial. Does nothing in the
// first-run mode above. Throws std::runtime_error when the scene has no tutorial.
void SeedPastTutorial(const std::string& scenePath, const std::string& dataDir);

// True when SHELTER_BENCH_FIRST_RUN asks for the first-run data folder.
bool FirstRunMode();

// The hero's way over the measured frames of one benchmark run.
class HeroWalk {
 public:
  // Starts from the hero of `scene`'s main scene; fails the run at once when there is none.
  void Start(Scene& scene);
  // Once a frame: adds the hero's step since the last call.
  void Step();
  // Adds a step between two positions that the caller read some other way.
  void Add(const glm::vec3& from, const glm::vec3& to);
  double distance() const { return distance_; }
  // Fails the run (SkipWithError, and the program's exit status) unless the hero covered
  // at least `minSpeed` world units per second of game time over `seconds`; reports
  // "hero_speed" (units per game second).
  void Finish(benchmark::State& state, double seconds, double minSpeed = kMinSpeed);
  // The same over the frames stepped, after the measured loop: a short run (Google
  // Benchmark starts with one iteration) is first walked on, untimed, by `frame` until it
  // is kMinFrames long, so a hero who is still starting to run is not taken for a held one.
  template <class Frame>
  void Finish(benchmark::State& state, double frameTime, Frame&& frame) {
    while (steps_ < kMinFrames) {
      frame();
      Step();
    }
    Finish(state, static_cast<double>(steps_) * frameTime);
  }

  // The bundled hero runs at 5 units a second; one who makes a tenth of that over a run is
  // held or stuck.
  static constexpr double kMinSpeed = 0.5;
  static constexpr int kMinFrames = 120;

 private:
  const Transform* hero_ = nullptr;
  glm::vec3 last_{0.f};
  double distance_ = 0.0;
  int steps_ = 0;
};

}  // namespace shelter::bench
