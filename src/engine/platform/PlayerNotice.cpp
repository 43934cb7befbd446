/*
 * Keeps notices in one process-wide queue under a mutex: Post appends at the back, Take removes
 * from the front and returns nullopt instead of waiting when it is empty.
 */
#include "engine/platform/PlayerNotice.h"

#include <deque>
#include <mutex>
#include <utility>

namespace shelter::PlayerNotice {
namespace {

struct Queue {
  std::mutex mutex;
  std::deque<std::string> texts;
};

// Built on first use, which the language makes thread-safe.
Queue& Pending() {
  static Queue queue;
  return queue;
}

}  // namespace

void Post(std::string text) {
  Queue& q = Pending();
  const std::lock_guard lock(q.mutex);
  q.texts.push_back(std::move(text));
}

std::optional<std::string> Take() {
  Queue& q = Pending();
  const std::lock_guard lock(q.mutex);
  if (q.texts.empty()) return std::nullopt;
  std::string text = std::move(q.texts.front());
  q.texts.pop_front();
  return text;
}

}  // namespace shelter::PlayerNotice
