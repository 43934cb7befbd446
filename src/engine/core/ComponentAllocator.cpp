// Slab allocation for components and objects (see Component::operator new) and their life
// tokens (Object::LifeToken). Main thread only, like everything that creates or destroys
// them. Sanitizer builds use the global heap so AddressSanitizer still sees every use
// after free.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define SHELTER_PLAIN_COMPONENT_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SHELTER_PLAIN_COMPONENT_HEAP 1
#endif
#endif

namespace shelter {
namespace {

// Slot sizes are multiples of this, which also leaves every slot room for the free-list link.
constexpr std::size_t kGranule = 16;
constexpr std::size_t kMaxSlabbed = 1024;
constexpr std::size_t kClasses = kMaxSlabbed / kGranule;
constexpr std::size_t kChunkBytes = 64 * 1024;

// Lies in the first bytes of a freed slot, so the free list needs no memory of its own.
struct FreeSlot {
  FreeSlot* next;
};

struct SizeClass {
  FreeSlot* free = nullptr;
  std::byte* cursor = nullptr;
  std::byte* end = nullptr;
};

struct Slabs {
  std::array<SizeClass, kClasses> classes{};
  // Owns the memory all classes carve from; it only grows, as freed slots go back to their class
  // and not to the heap.
  std::vector<std::unique_ptr<std::byte[]>> chunks;

  void* Allocate(std::size_t size) {
    // Rounds up to a class: 40 bytes gives (40 + 15) / 16 - 1 = 2, whose slots hold 48. Size 0
    // would wrap around here, so callers keep it out.
    const std::size_t index = (size + kGranule - 1) / kGranule - 1;
    SizeClass& c = classes[index];
    if (c.free) {
      FreeSlot* slot = c.free;
      c.free = slot->next;
      return slot;
    }
    const std::size_t slotBytes = (index + 1) * kGranule;
    // What is left of the old chunk is given up: 48-byte slots fit 1365 times into 65536 bytes,
    // leaving 16 unused.
    if (c.cursor == nullptr || c.cursor + slotBytes > c.end) {
      chunks.push_back(std::make_unique_for_overwrite<std::byte[]>(kChunkBytes));
      c.cursor = chunks.back().get();
      c.end = c.cursor + kChunkBytes;
    }
    void* p = c.cursor;
    c.cursor += slotBytes;
    return p;
  }

  // Slots carry no header, so the size must fall in the same class as the one allocated with.
  void Free(void* p, std::size_t size) {
    SizeClass& c = classes[(size + kGranule - 1) / kGranule - 1];
    auto* slot = static_cast<FreeSlot*>(p);
    slot->next = c.free;
    c.free = slot;
  }
};

#ifndef SHELTER_PLAIN_COMPONENT_HEAP
// Never destroyed: components may outlive static destruction order at process exit.
Slabs& TheSlabs() {
  static Slabs* slabs = new Slabs();
  return *slabs;
}
#endif

}  // namespace

namespace detail {

void* SlabAllocate(std::size_t size) {
#ifdef SHELTER_PLAIN_COMPONENT_HEAP
  return ::operator new(size);
#else
  if (size == 0 || size > kMaxSlabbed) return ::operator new(size);
  return TheSlabs().Allocate(size);
#endif
}

void SlabFree(void* p, std::size_t size) noexcept {
  if (!p) return;
#ifdef SHELTER_PLAIN_COMPONENT_HEAP
  ::operator delete(p, size);
#else
  // Must mirror the test in SlabAllocate, or heap memory would land on a free list.
  if (size == 0 || size > kMaxSlabbed) {
    ::operator delete(p, size);
    return;
  }
  TheSlabs().Free(p, size);
#endif
}

}  // namespace detail

using detail::SlabAllocate;
using detail::SlabFree;

void* Component::operator new(std::size_t size) { return SlabAllocate(size); }
// Component's destructor is virtual, so deleting through a base pointer still passes the size of
// the full type.
void Component::operator delete(void* p, std::size_t size) noexcept { SlabFree(p, size); }

void* GameObject::operator new(std::size_t size) { return SlabAllocate(size); }
void GameObject::operator delete(void* p, std::size_t size) noexcept { SlabFree(p, size); }

}  // namespace shelter
