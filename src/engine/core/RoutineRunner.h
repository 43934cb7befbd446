#pragma once
// Owns every running routine of a scene and resumes them at the frame points the waits ask
// for. Resuming never allocates; starting a routine allocates its state once.
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace shelter {

class Component;
class Time;

struct RoutineState {
  RoutineRunner* runner = nullptr;
  Routine::Handle root{};
  Routine::Handle current{};
  Component* host = nullptr;
  std::uint64_t id = 0;
  bool finished = false;
  bool failed = false;
  bool stopRequested = false;
  bool running = false;
};

class RoutineRunner {
 public:
  explicit RoutineRunner(const Time& time) : time_(time) {}
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  // Runs the routine at once until its first wait, like the engine's StartCoroutine.
  RoutineHandle Start(Routine routine, Component* host);
  void Stop(RoutineHandle handle);
  void StopHostedBy(const Component* host);
  void StopAll();

  void ResumeFrame();       // after Update
  void ResumeEndOfFrame();  // at the end of the frame

  std::size_t RunningCount() const;
  const Time& time() const { return time_; }
  bool inEndOfFrame() const { return inEndOfFrame_; }

 private:
  void Resume(RoutineState& state);
  bool Ready(const RoutineState& state) const;
  void Finish(RoutineState& state);
  void Compact();

  const Time& time_;
  std::vector<std::unique_ptr<RoutineState>> states_;
  std::uint64_t nextId_ = 0;
  bool inEndOfFrame_ = false;
  bool dirty_ = false;
  int resumeDepth_ = 0;
};

}  // namespace shelter
