#pragma once
// Multicast callback lists with the semantics the game's listeners rely on:
// - a callback added twice is called twice;
// - removing takes away the last added occurrence that is still in the list;
// - a raise runs the list as it was when the raise began: callbacks added or removed
//   during a raise (also from nested raises) take effect from the next raise.
// Raising never allocates: instead of copying the list, every entry remembers when it was
// added and removed, and a raise only calls the entries that were live at its start.
// Small callables are kept in the entries themselves, and the entries of a list lie side
// by side, so a raise reads one run of memory besides the listeners it calls.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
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

  Multicast() = default;
  ~Multicast() { Release(); }
  // Listeners are objects that subscribed to this very list: a copy would call them from
  // a list they never hear of, and they would never leave it.
  Multicast(const Multicast&) = delete;
  Multicast& operator=(const Multicast&) = delete;

  // Any callable taking the arguments; small ones (an object and a member function, a
  // function pointer, a lambda of a few captures, a std::function) live in the entry itself.
  template <class F>
  void Add(CallbackKey key, F&& fn) {
    using D = std::decay_t<F>;
    static_assert(std::is_invocable_v<D&, Args...>, "a callback must take the list's arguments");
    Entry& e = Emplace();
    if constexpr (kInline<D>) {
      ::new (static_cast<void*>(e.storage)) D(std::forward<F>(fn));
      e.call = &CallInline<D>;
      e.manage = std::is_trivially_copyable_v<D> && std::is_trivially_destructible_v<D> ? nullptr : &ManageInline<D>;
    } else {
      D* held = new D(std::forward<F>(fn));
      std::memcpy(e.storage, &held, sizeof(held));
      e.call = &CallHeld<D>;
      e.manage = &ManageHeld<D>;
    }
    Commit(e, key);
  }
  template <class T, class R, class... P>
  void Add(T* object, R (T::*member)(P...)) {
    Add(CallbackKey::Of(object, member), [object, member](Args... a) { (object->*member)(a...); });
  }
  void Add(void (*function)(Args...)) { Add(CallbackKey::Function(function), function); }

  // Removes the last added live occurrence; false when none is there.
  bool Remove(const CallbackKey& key) {
    Entry* last = nullptr;
    ForEach([&](Entry& e) {
      if (e.removed == kNever && e.key == key) last = &e;
    });
    if (!last) return false;
    last->removed = ++sequence_;
    --live_;
    if (raising_ == 0) Compact();
    return true;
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
    ++raising_;
    struct Done {
      Multicast* self;
      ~Done() {
        if (--self->raising_ == 0) self->Compact();
      }
    } done{this};
    // The listeners lie scattered over the heap: asking for all of them before calling the
    // first lets the memory fetch them at once instead of one after the other. The key's
    // target is the listening object for member callbacks (a hint only; any address will do).
    for (const Block* b = head_; b; b = b->next)
      for (std::uint32_t i = 0; i < b->size; ++i) __builtin_prefetch(b->entries()[i].key.target);
    // Entries stay in place during a raise (appending takes a new block when one is full),
    // and their sequence numbers grow along the list: the first one added after the raise
    // began ends it.
    for (Block* b = head_; b; b = b->next) {
      for (std::uint32_t i = 0; i < b->size; ++i) {
        Entry& e = b->entries()[i];
        if (e.added > start) return;
        if (e.removed <= start) continue;
        e.call(e, args...);
      }
    }
  }
  void operator()(Args... args) { Invoke(args...); }

  bool HasListeners() const { return live_ > 0; }
  std::size_t Count() const { return live_; }
  bool Contains(const CallbackKey& key) const {
    for (const Block* b = head_; b; b = b->next)
      for (std::uint32_t i = 0; i < b->size; ++i) {
        const Entry& e = b->entries()[i];
        if (e.removed == kNever && e.key == key) return true;
      }
    return false;
  }
  void Clear() {
    ForEach([&](Entry& e) {
      if (e.removed == kNever) e.removed = ++sequence_;
    });
    live_ = 0;
    if (raising_ == 0) Compact();
  }

 private:
  static constexpr std::uint64_t kNever = ~std::uint64_t{0};
  static constexpr std::size_t kStorage = 32;
  // Most lists have one or two listeners (each junk has several lists), and an entry is
  // 88 bytes: a first block of one, doubling as it fills, keeps a large shelter's lists
  // small. Capacity never shrinks while a list has listeners, so a list whose listeners
  // come and go allocates only when it first grows.
  static constexpr std::uint32_t kFirstBlock = 1;

  enum class Op { Relocate, Destroy };
  // Plain data around the callable's bytes: entries are moved with memcpy, and only a
  // callable that needs it (`manage` set) is moved or destroyed through its own type.
  struct Entry {
    void (*call)(Entry&, Args...);
    void (*manage)(Op, Entry&, Entry*);
    std::uint64_t added;
    std::uint64_t removed;
    CallbackKey key;
    alignas(void*) unsigned char storage[kStorage];
  };
  // Entries of one block are contiguous, so a raise walks them without chasing pointers.
  struct Block {
    Block* next;
    std::uint32_t capacity;
    std::uint32_t size;
    Entry* entries() { return reinterpret_cast<Entry*>(reinterpret_cast<unsigned char*>(this) + kHeader); }
    const Entry* entries() const {
      return reinterpret_cast<const Entry*>(reinterpret_cast<const unsigned char*>(this) + kHeader);
    }
  };
  static constexpr std::size_t kHeader = (sizeof(Block) + alignof(Entry) - 1) / alignof(Entry) * alignof(Entry);

  template <class D>
  static constexpr bool kInline = sizeof(D) <= kStorage && alignof(D) <= alignof(void*) &&
                                  std::is_nothrow_move_constructible_v<D>;

  template <class D>
  static D& Inline(Entry& e) {
    return *std::launder(reinterpret_cast<D*>(e.storage));
  }
  template <class D>
  static D* Held(Entry& e) {
    D* held;
    std::memcpy(&held, e.storage, sizeof(held));
    return held;
  }
  template <class D>
  static void CallInline(Entry& e, Args... a) {
    Inline<D>(e)(a...);
  }
  template <class D>
  static void CallHeld(Entry& e, Args... a) {
    (*Held<D>(e))(a...);
  }
  template <class D>
  static void ManageInline(Op op, Entry& e, Entry* to) {
    if (op == Op::Relocate) ::new (static_cast<void*>(to->storage)) D(std::move(Inline<D>(e)));
    Inline<D>(e).~D();
  }
  template <class D>
  static void ManageHeld(Op op, Entry& e, Entry* to) {
    if (op == Op::Relocate) {
      std::memcpy(to->storage, e.storage, sizeof(D*));
    } else {
      delete Held<D>(e);
    }
  }

  static void Relocate(Entry& from, Entry& to) {
    to.call = from.call;
    to.manage = from.manage;
    to.added = from.added;
    to.removed = from.removed;
    to.key = from.key;
    if (from.manage) {
      from.manage(Op::Relocate, from, &to);
    } else {
      std::memcpy(to.storage, from.storage, kStorage);
    }
  }
  static void Destroy(Entry& e) {
    if (e.manage) e.manage(Op::Destroy, e, nullptr);
  }

  static Block* NewBlock(std::uint32_t capacity) {
    void* memory = ::operator new(kHeader + sizeof(Entry) * capacity);
    return ::new (memory) Block{nullptr, capacity, 0};
  }
  static void FreeBlock(Block* b) { ::operator delete(static_cast<void*>(b)); }

  template <class Visit>
  void ForEach(Visit&& visit) {
    for (Block* b = head_; b; b = b->next)
      for (std::uint32_t i = 0; i < b->size; ++i) visit(b->entries()[i]);
  }

  // The last block; there is one but while a raise that outgrew it runs.
  Block* Tail() const {
    Block* b = head_;
    while (b && b->next) b = b->next;
    return b;
  }

  // The next free entry, its callable not yet built: Commit counts it in.
  Entry& Emplace() {
    Block* tail = Tail();
    if (!tail) {
      head_ = tail = NewBlock(kFirstBlock);
    } else if (tail->size == tail->capacity) {
      Block* bigger = NewBlock(tail->capacity * 2);
      if (raising_ == 0 && tail == head_) {
        // Nobody is walking the list: the entries move over.
        for (std::uint32_t i = 0; i < head_->size; ++i) Relocate(head_->entries()[i], bigger->entries()[i]);
        bigger->size = head_->size;
        FreeBlock(head_);
        head_ = bigger;
      } else {
        // A raise may be calling an entry: everything stays where it is.
        tail->next = bigger;
      }
      tail = bigger;
    }
    return tail->entries()[tail->size];
  }
  void Commit(Entry& e, const CallbackKey& key) {
    e.key = key;
    e.added = ++sequence_;
    e.removed = kNever;
    ++Tail()->size;
    ++live_;
  }

  // Drops the removed entries and gathers the rest into one block, in order; only when no
  // raise is running.
  void Compact() {
    // Every entry still in the list is live unless some were removed: most raises end here.
    if (!head_ || (!head_->next && head_->size == live_)) return;
    if (live_ == 0) {
      Release();
      return;
    }
    // The head block is written from its start while it and the blocks after it are read
    // in order, so the write never overtakes the read.
    Block* target = head_;
    if (live_ > head_->capacity) {
      std::uint32_t capacity = head_->capacity;
      while (capacity < live_) capacity *= 2;
      target = NewBlock(capacity);
    }
    std::uint32_t written = 0;
    for (Block* b = head_; b; b = b->next) {
      for (std::uint32_t i = 0; i < b->size; ++i) {
        Entry& e = b->entries()[i];
        if (e.removed != kNever) {
          Destroy(e);
          continue;
        }
        Entry& to = target->entries()[written++];
        if (&to != &e) Relocate(e, to);
      }
    }
    target->size = written;
    for (Block* b = target == head_ ? head_->next : head_; b;) {
      Block* next = b->next;
      FreeBlock(b);
      b = next;
    }
    target->next = nullptr;
    head_ = target;
  }

  void Release() {
    for (Block* b = head_; b;) {
      for (std::uint32_t i = 0; i < b->size; ++i) Destroy(b->entries()[i]);
      Block* next = b->next;
      FreeBlock(b);
      b = next;
    }
    head_ = nullptr;
    live_ = 0;
  }

  // A list nobody listens to holds no block: a scene of many junk has hundreds of
  // thousands of them.
  Block* head_ = nullptr;
  std::uint64_t sequence_ = 0;
  std::uint32_t live_ = 0;
  int raising_ = 0;
};

}  // namespace shelter
