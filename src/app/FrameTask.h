#pragma once
// A run of frames the caller resumes one frame at a time: the body co_awaits NextFrame()
// after each frame, keeping its whole state (the scene, the front end, the script) in the
// coroutine's frame between resumes. A native loop resumes it until it is done; a browser
// resumes it from its animation-frame callback, which must return between frames.
#include <coroutine>
#include <exception>
#include <utility>

namespace shelter::app {

class [[nodiscard]] FrameTask {
 public:
  struct promise_type {
    std::exception_ptr error;
    FrameTask get_return_object() { return FrameTask(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  FrameTask(FrameTask&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  FrameTask& operator=(FrameTask&&) = delete;
  FrameTask(const FrameTask&) = delete;
  ~FrameTask() {
    if (handle_) handle_.destroy();
  }

  // Runs the body up to its next frame boundary; false once it has returned. What the
  // body threw is rethrown here, once.
  bool Resume() {
    if (!handle_ || handle_.done()) return false;
    handle_.resume();
    if (std::exception_ptr error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
    return !handle_.done();
  }

 private:
  explicit FrameTask(std::coroutine_handle<promise_type> h) : handle_(h) {}
  std::coroutine_handle<promise_type> handle_;
};

// co_await NextFrame(): hands control back to whoever resumes the task.
inline std::suspend_always NextFrame() { return {}; }

}  // namespace shelter::app
