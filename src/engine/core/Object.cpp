#include "engine/core/Object.h"

#include <cstddef>

namespace shelter {
namespace detail {
// ComponentAllocator.cpp.
void* SlabAllocate(std::size_t size);
void SlabFree(void* p, std::size_t size) noexcept;
}  // namespace detail

namespace {

std::uint64_t g_nextId = 0;

// Tokens are made lazily, often in the middle of play (a contact's first reference to a
// collider, a tween's target): from the slabs, a token costs no heap allocation in a frame
// but once in thousands, when a slab chunk fills.
template <class T>
struct SlabAllocator {
  using value_type = T;
  SlabAllocator() = default;
  template <class U>
  SlabAllocator(const SlabAllocator<U>&) {}  // NOLINT: rebinding, as allocators do
  T* allocate(std::size_t n) { return static_cast<T*>(detail::SlabAllocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { detail::SlabFree(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const SlabAllocator<U>&) const {
    return true;
  }
};

}  // namespace

Object::Object() : id_(++g_nextId) {}

Object::~Object() {
  if (life_) *life_ = false;
}

std::weak_ptr<const bool> Object::LifeToken() const {
  if (!life_) life_ = std::allocate_shared<bool>(SlabAllocator<bool>{}, !destroyed_);
  return life_;
}

void Object::MarkDestroyed() {
  destroyed_ = true;
  if (life_) *life_ = false;
}

}  // namespace shelter
