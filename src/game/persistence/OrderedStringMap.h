#pragma once
// A string-keyed map that keeps insertion order (the save file's order) with hashed lookup,
// so stores of many thousand records stay cheap to fill on every gather.
//
// The index is a flat open-addressing table (linear probing, at most half full) of entry
// numbers with a few bits of each key's hash: a lookup touches one or two adjacent slots
// and compares the key of only the entry whose bits match, instead of chasing the nodes
// of a node-based hash map through memory. The keys sit back to back in one buffer, in
// entry order, so walking the map (or refilling it in the same order, as every gather
// does) reads memory front to back.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace shelter::game {

template <class V>
class OrderedStringMap {
  struct Entry {
    std::size_t keyOffset;
    std::size_t keyLength;
    V value;
  };

 public:
  // Yields {key, value} pairs in insertion order; keys stay valid while the map lives and
  // is not assigned to.
  class Iterator {
   public:
    using value_type = std::pair<std::string_view, const V&>;
    using difference_type = std::ptrdiff_t;
    Iterator(const OrderedStringMap* map, std::size_t at) : map_(map), at_(at) {}
    value_type operator*() const { return {map_->KeyOf(at_), map_->entries_[at_].value}; }
    Iterator& operator++() {
      ++at_;
      return *this;
    }
    bool operator==(const Iterator& other) const { return at_ == other.at_; }

   private:
    const OrderedStringMap* map_;
    std::size_t at_;
  };

  V* Find(std::string_view key) {
    const std::size_t at = FindEntry(key, Hash(key));
    return at == kNone ? nullptr : &entries_[at].value;
  }
  const V* Find(std::string_view key) const {
    const std::size_t at = FindEntry(key, Hash(key));
    return at == kNone ? nullptr : &entries_[at].value;
  }

  // The same, trying first the entry after `last` and `last` itself (then hashing): a
  // walk that asks for the keys in the map's own order, or for one key again and again (as
  // every gather does), finds them without hashing. `last` becomes the entry found.
  V* Find(std::string_view key, std::size_t& last) {
    for (const std::size_t at : {last + 1, last})
      if (at < entries_.size() && KeyOf(at) == key) {
        last = at;
        return &entries_[at].value;
      }
    const std::size_t at = FindEntry(key, Hash(key));
    if (at == kNone) return nullptr;
    last = at;
    return &entries_[at].value;
  }

  // Replaces the value in place when the key is there, else appends it.
  V& Set(std::string_view key, V value) {
    const std::size_t hash = Hash(key);
    if (const std::size_t at = FindEntry(key, hash); at != kNone) {
      entries_[at].value = std::move(value);
      return entries_[at].value;
    }
    if ((entries_.size() + 1) * 2 > slots_.size()) Rehash(SlotCountFor(entries_.size() + 1));
    Place(static_cast<std::uint32_t>(entries_.size()), hash);
    entries_.push_back(Entry{keys_.size(), key.size(), std::move(value)});
    keys_.append(key);
    return entries_.back().value;
  }

  // Becomes a copy of `other` for walking (a snapshot to serialise): entries and keys
  // without the hash index, so looking a key up in it takes a linear search until a Set
  // of a new key rebuilds the index. `copy(to, from)` copies each value. Reuses this map's
  // buffers.
  template <class Copy>
  void AssignForWalking(const OrderedStringMap& other, Copy&& copy) {
    keys_ = other.keys_;
    slots_.clear();
    entries_.resize(other.entries_.size(), Entry{0, 0, V{}});
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      entries_[i].keyOffset = other.entries_[i].keyOffset;
      entries_[i].keyLength = other.entries_[i].keyLength;
      copy(entries_[i].value, other.entries_[i].value);
    }
  }

  void Reserve(std::size_t count) {
    entries_.reserve(count);
    // Most keys are guids: 36 characters.
    keys_.reserve(count * 36);
    if (count * 2 > slots_.size()) Rehash(SlotCountFor(count));
  }

  Iterator begin() const { return Iterator(this, 0); }
  Iterator end() const { return Iterator(this, entries_.size()); }
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

 private:
  // `entry` is the entry's number plus one; zero marks an empty slot.
  struct Slot {
    std::uint32_t entry = 0;
    std::uint32_t bits = 0;
  };
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  std::string_view KeyOf(std::size_t entry) const {
    return std::string_view(keys_).substr(entries_[entry].keyOffset, entries_[entry].keyLength);
  }

  static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }
  static std::uint32_t Bits(std::size_t hash) { return static_cast<std::uint32_t>(hash >> 32) | 1u; }

  static std::size_t SlotCountFor(std::size_t count) {
    std::size_t slots = 16;
    while (slots < count * 2) slots *= 2;
    return slots;
  }

  std::size_t FindEntry(std::string_view key, std::size_t hash) const {
    if (slots_.empty()) {
      // A copy made for walking has no index: searched anyway, it is searched slowly.
      for (std::size_t e = 0; e < entries_.size(); ++e)
        if (KeyOf(e) == key) return e;
      return kNone;
    }
    const std::size_t mask = slots_.size() - 1;
    const std::uint32_t bits = Bits(hash);
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      const Slot& slot = slots_[i];
      if (slot.entry == 0) return kNone;
      if (slot.bits == bits && KeyOf(slot.entry - 1) == key) return slot.entry - 1;
    }
  }

  void Place(std::uint32_t entry, std::size_t hash) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = hash & mask;
    while (slots_[i].entry != 0) i = (i + 1) & mask;
    slots_[i] = Slot{entry + 1, Bits(hash)};
  }

  void Rehash(std::size_t slotCount) {
    slots_.assign(slotCount, Slot{});
    for (std::size_t e = 0; e < entries_.size(); ++e) Place(static_cast<std::uint32_t>(e), Hash(KeyOf(e)));
  }

  std::vector<Entry> entries_;
  std::string keys_;
  std::vector<Slot> slots_;
};

}  // namespace shelter::game
