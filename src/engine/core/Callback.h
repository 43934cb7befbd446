#pragma once
// Multicast callback lists with the semantics the game's listeners rely on:
// - a callback added twice is called twice;
// - removing takes away the last added occurrence that is still in the list;
// - a raise runs the list as it was when the raise began: callbacks added or removed
//   during a raise (also from nested raises) take effect from the next raise.
// Raising never allocates: instead of copying the list, every entry remembers when it was
// added and removed, and a raise only calls the entries that were live at its start.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace shelter {

// Identity of a callback, used to find it again for removal: the target object and the
// member function (or any tag the subscriber chooses).
struct CallbackKey {
  const void* target = nullptr;
  std::array<unsigned char, 16> method{};

  bool operator==(const CallbackKey&) const = default;

  template <class T, class M>
  static CallbackKey Of(const T* object, M member) {
    static_assert(sizeof(M) <= 16, "member pointer too large for a callback key");
    CallbackKey key;
    key.target = object;
    std::memcpy(key.method.data(), &member, sizeof(M));
    return key;
  }
  static CallbackKey Tag(const void* target, std::uintptr_t tag = 0) {
    CallbackKey key;
    key.target = target;
    std::memcpy(key.method.data(), &tag, sizeof(tag));
    return key;
  }
  template <class F>
  static CallbackKey Function(F* function) {
    CallbackKey key;
    key.target = reinterpret_cast<const void*>(function);
    return key;
  }
};

template <class... Args>
class Multicast {
 public:
  using Fn = std::function<void(Args...)>;

  void Add(CallbackKey key, Fn fn) {
    if (!entries_) entries_ = std::make_unique<std::deque<Entry>>();
    entries_->push_back(Entry{key, std::move(fn), ++sequence_, kNever});
    ++live_;
  }
  template <class T, class R, class... P>
  void Add(T* object, R (T::*member)(P...)) {
    Add(CallbackKey::Of(object, member), [object, member](Args... a) { (object->*member)(a...); });
  }
  void Add(void (*function)(Args...)) { Add(CallbackKey::Function(function), function); }

  // Removes the last added live occurrence; false when none is there.
  bool Remove(const CallbackKey& key) {
    if (!entries_) return false;
    for (std::size_t i = entries_->size(); i-- > 0;) {
      Entry& e = (*entries_)[i];
      if (e.removed == kNever && e.key == key) {
        e.removed = ++sequence_;
        --live_;
        if (raising_ == 0) Compact();
        return true;
      }
    }
    return false;
  }
  template <class T, class R, class... P>
  bool Remove(T* object, R (T::*member)(P...)) {
    return Remove(CallbackKey::Of(object, member));
  }
  bool Remove(void (*function)(Args...)) { return Remove(CallbackKey::Function(function)); }

  // Calls the callbacks in the order they were added. Forwarding by copy keeps every
  // listener seeing the same arguments.
  void Invoke(Args... args) {
    if (live_ == 0) return;
    const std::uint64_t start = sequence_;
    const std::size_t count = entries_->size();
    ++raising_;
    struct Done {
      Multicast* self;
      ~Done() {
        if (--self->raising_ == 0) self->Compact();
      }
    } done{this};
    for (std::size_t i = 0; i < count; ++i) {
      Entry& e = (*entries_)[i];
      if (e.added > start) continue;
      if (e.removed != kNever && e.removed <= start) continue;
      e.fn(args...);
    }
  }
  void operator()(Args... args) { Invoke(args...); }

  bool HasListeners() const { return live_ > 0; }
  std::size_t Count() const { return live_; }
  bool Contains(const CallbackKey& key) const {
    if (!entries_) return false;
    for (const Entry& e : *entries_)
      if (e.removed == kNever && e.key == key) return true;
    return false;
  }
  void Clear() {
    if (!entries_) return;
    for (Entry& e : *entries_)
      if (e.removed == kNever) e.removed = ++sequence_;
    live_ = 0;
    if (raising_ == 0) Compact();
  }

 private:
  static constexpr std::uint64_t kNever = ~std::uint64_t{0};
  struct Entry {
    CallbackKey key;
    Fn fn;
    std::uint64_t added;
    std::uint64_t removed;
  };

  void Compact() {
    // Every entry still in the list is live unless some were removed: most raises end here.
    if (!entries_ || entries_->size() == live_) return;
    std::erase_if(*entries_, [](const Entry& e) { return e.removed != kNever; });
  }

  // A deque keeps each entry in place while callbacks append to the list mid-raise;
  // entries are only erased when no raise is running. It is made at the first Add: an
  // empty deque already holds a block of 512 bytes, and a scene of many junk has
  // hundreds of thousands of lists that nobody ever listens to.
  std::unique_ptr<std::deque<Entry>> entries_;
  std::uint64_t sequence_ = 0;
  std::size_t live_ = 0;
  int raising_ = 0;
};

}  // namespace shelter
