#include "game/persistence/OrderedJsonParser.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace shelter::game {
namespace {

using Json = nlohmann::ordered_json;
using Members = Json::object_t::Container;

// Small objects (every record) are checked pair by pair, without allocating.
constexpr std::size_t kPairwiseLimit = 16;

bool HasRepeatedKey(const Members& members) {
  if (members.size() > kPairwiseLimit) {
    std::unordered_set<std::string_view> seen;
    seen.reserve(members.size());
    for (const auto& member : members)
      if (!seen.insert(member.first).second) return true;
    return false;
  }
  for (std::size_t i = 1; i < members.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (members[i].first == members[j].first) return true;
  return false;
}

// Gives a repeated key's last value to its first occurrence and drops the later ones.
void MergeRepeatedKeys(Json& object) {
  auto& members = static_cast<Members&>(object.get_ref<Json::object_t&>());
  if (members.size() < 2 || !HasRepeatedKey(members)) return;
  std::unordered_map<std::string_view, std::size_t> first;
  for (std::size_t i = 0; i < members.size(); ++i) {
    const auto [at, fresh] = first.try_emplace(members[i].first, i);
    if (!fresh) members[at->second].second = std::move(members[i].second);
  }
  Json::object_t kept;
  for (std::size_t i = 0; i < members.size(); ++i)
    if (first.at(members[i].first) == i) static_cast<Members&>(kept).emplace_back(members[i].first, std::move(members[i].second));
  object = Json(std::move(kept));
}

class Builder {
 public:
  explicit Builder(std::size_t maxDepth) : maxDepth_(maxDepth) {}

  bool null() { return Add(nullptr); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(Json::number_integer_t value) { return Add(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return Add(value); }
  bool number_float(Json::number_float_t value, const Json::string_t&) { return Add(value); }
  bool string(Json::string_t& value) { return Add(std::move(value)); }
  bool binary(Json::binary_t& value) { return Add(Json::binary(std::move(value))); }

  bool start_object(std::size_t) {
    if (!CanOpen()) return false;
    open_.push_back(&Place(Json::object()));
    return true;
  }
  bool key(Json::string_t& name) {
    key_ = std::move(name);
    return true;
  }
  bool end_object() {
    MergeRepeatedKeys(*open_.back());
    open_.pop_back();
    return true;
  }
  bool start_array(std::size_t) {
    if (!CanOpen()) return false;
    open_.push_back(&Place(Json::array()));
    return true;
  }
  bool end_array() {
    open_.pop_back();
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    error_ = error.what();
    return false;
  }

  Json Take() {
    if (error_) throw JsonTextError(*error_);
    return std::move(root_);
  }

 private:
  // Checked before the container exists, so a deep input never grows a deep tree (whose
  // copies and destruction would recurse once per level).
  bool CanOpen() {
    if (open_.size() < maxDepth_) return true;
    error_ = fmt::format("objects and arrays nested deeper than {} levels", maxDepth_);
    return false;
  }

  template <class V>
  bool Add(V&& value) {
    Place(Json(std::forward<V>(value)));
    return true;
  }

  // Puts a value where the parse is: the root, the next element of the open array, or the
  // member of the open object named by the last key. Pointers to open containers stay
  // valid, since only the innermost one ever grows.
  Json& Place(Json value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return root_;
    }
    Json& parent = *open_.back();
    if (parent.is_array()) {
      auto& elements = parent.get_ref<Json::array_t&>();
      elements.push_back(std::move(value));
      return elements.back();
    }
    auto& members = static_cast<Members&>(parent.get_ref<Json::object_t&>());
    members.emplace_back(std::move(key_), std::move(value));
    return members.back().second;
  }

  std::size_t maxDepth_;
  Json root_;
  std::vector<Json*> open_;
  Json::string_t key_;
  std::optional<std::string> error_;
};

}  // namespace

Json ParseOrderedJson(std::string_view text, std::size_t maxDepth) {
  Builder builder(maxDepth);
  Json::sax_parse(text.begin(), text.end(), &builder);
  return builder.Take();
}

}  // namespace shelter::game
