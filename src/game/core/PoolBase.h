/*
 * Keeps idle objects in a queue: Pop takes from the front and Push returns to the back, so the
 * object idle longest goes out first. Objects that are out are not tracked, so callers must push
 * each one back only once per Pop.
 */
#pragma once
// A first-in first-out pool of ready-made objects. It grows one object at a time, only when
// every object is out, and never shrinks.
#include "engine/core/Log.h"

#include <deque>
#include <functional>
#include <stdexcept>
#include <utility>

namespace shelter::game {

template <class T>
class PoolBase {
 public:
  PoolBase(int initSize, std::function<T()> createObjectDelegate, std::function<void(T)> resetObjectFunction = {},
           std::function<void(T)> popObjectAction = {})
      : createObjectFunction(std::move(createObjectDelegate)),
        resetObjectAction(std::move(resetObjectFunction)),
        popObjectAction(std::move(popObjectAction)) {
    // Virtual dispatch does not reach a derived class during base construction, so these objects
    // come from this class's own IncreasePool.
    for (int i = 0; i < initSize; ++i) IncreasePool();
  }
  virtual ~PoolBase() = default;

  T Pop() {
    if (pool.empty()) IncreasePool();
    T obj = pool.front();
    pool.pop_front();
    if (popObjectAction) popObjectAction(obj);
    return obj;
  }

  void Push(T obj) {
    if (obj == nullptr) {
      Log::Error("Can't push null object to Pool.");
      throw std::invalid_argument("Can't push null object to Pool.");
    }
    if (resetObjectAction) resetObjectAction(obj);
    pool.push_back(obj);
  }

  // The new object is queued as well as returned, so the result does not count as taken out of the
  // pool.
  virtual T IncreasePool() {
    T obj = createObjectFunction();
    pool.push_back(obj);
    return obj;
  }

  std::size_t IdleCount() const { return pool.size(); }

 private:
  std::function<T()> createObjectFunction;
  std::function<void(T)> resetObjectAction;
  std::function<void(T)> popObjectAction;
  std::deque<T> pool;
};

}  // namespace shelter::game
