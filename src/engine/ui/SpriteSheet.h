#pragma once
// The names of the sprites the front end can draw, by index. The front end (or a test)
// fills it when it loads its atlas; until then every index is taken on trust, because the
// headless runner draws nothing and has no atlas to check against.
#include <string>
#include <string_view>
#include <vector>

namespace shelter {

class SpriteSheet {
 public:
  void Set(std::vector<std::string> names) { names_ = std::move(names); }
  void Clear() { names_.clear(); }
  bool known() const { return !names_.empty(); }
  int count() const { return static_cast<int>(names_.size()); }

  bool IsValid(int index) const { return index >= 0 && (!known() || index < count()); }
  // The index of a named sprite, or -1.
  int Find(std::string_view name) const;
  std::string_view Name(int index) const;

 private:
  std::vector<std::string> names_;
};

}  // namespace shelter
