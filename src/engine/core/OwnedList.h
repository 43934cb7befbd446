#pragma once
// An owning list of heap objects in 16 bytes where a std::vector of unique_ptr takes 24:
// every scene object holds two (its children and its components) and a large shelter has
// millions of objects. Only the part of std::vector's interface the scene uses; elements
// are destroyed first to last, as std::vector does.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <new>
#include <utility>

namespace shelter {

template <class T>
class OwnedList {
 public:
  using value_type = std::unique_ptr<T>;
  using iterator = value_type*;
  using const_iterator = const value_type*;
  using reverse_iterator = std::reverse_iterator<iterator>;

  OwnedList() = default;
  ~OwnedList() {
    clear();
    ::operator delete(static_cast<void*>(data_));
  }
  OwnedList(const OwnedList&) = delete;
  OwnedList& operator=(const OwnedList&) = delete;

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  value_type& operator[](std::size_t i) { return data_[i]; }
  const value_type& operator[](std::size_t i) const { return data_[i]; }
  value_type& back() { return data_[size_ - 1]; }
  iterator begin() { return data_; }
  iterator end() { return data_ + size_; }
  const_iterator begin() const { return data_; }
  const_iterator end() const { return data_ + size_; }
  reverse_iterator rbegin() { return reverse_iterator(end()); }
  reverse_iterator rend() { return reverse_iterator(begin()); }

  void push_back(value_type&& value) {
    if (size_ == capacity_) Grow();
    ::new (static_cast<void*>(data_ + size_)) value_type(std::move(value));
    ++size_;
  }
  iterator insert(iterator at, value_type&& value) {
    const std::size_t index = static_cast<std::size_t>(at - data_);
    push_back(std::move(value));
    for (std::size_t i = size_ - 1; i > index; --i) std::swap(data_[i], data_[i - 1]);
    return data_ + index;
  }
  iterator erase(iterator at) {
    for (iterator i = at; i + 1 != end(); ++i) *i = std::move(*(i + 1));
    --size_;
    data_[size_].~value_type();
    return at;
  }
  void clear() {
    for (std::uint32_t i = 0; i < size_; ++i) data_[i].~value_type();
    size_ = 0;
  }

 private:
  void Grow() {
    const std::uint32_t capacity = capacity_ == 0 ? 1 : capacity_ * 2;
    auto* grown = static_cast<value_type*>(::operator new(sizeof(value_type) * capacity));
    for (std::uint32_t i = 0; i < size_; ++i) {
      ::new (static_cast<void*>(grown + i)) value_type(std::move(data_[i]));
      data_[i].~value_type();
    }
    ::operator delete(static_cast<void*>(data_));
    data_ = grown;
    capacity_ = capacity;
  }

  value_type* data_ = nullptr;
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = 0;
};

}  // namespace shelter
