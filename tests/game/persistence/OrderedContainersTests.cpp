// The ordered map behind the store and the linear-time reader of the file's JSON.
#include "game/persistence/OrderedJsonParser.h"
#include "game/persistence/OrderedStringMap.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shelter::game {
namespace {

std::vector<std::string> KeysOf(const OrderedStringMap<int>& map) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : map) keys.emplace_back(key);
  return keys;
}

TEST(OrderedStringMap, FindsEveryKeyAndKeepsInsertionOrderThroughGrowth) {
  OrderedStringMap<int> map;
  EXPECT_EQ(map.Find("absent"), nullptr);
  std::vector<std::string> expected;
  // Enough keys to rehash the index several times; the empty key is a key like any other.
  for (int i = 0; i < 3000; ++i) {
    // 7919 and 3000 share no factor, so (i * 7919) % 3000 gives each number from 0 to 2999 once,
    // in scattered order: i = 1 gives 1919, i = 2 gives 838. Insertion order therefore differs
    // from sorted order. The empty key stands in for number 2623 at i = 17.
    expected.push_back(i == 17 ? std::string() : fmt::format("key-{}", (i * 7919) % 3000));
    map.Set(expected.back(), i);
  }
  ASSERT_EQ(map.size(), expected.size());
  EXPECT_EQ(KeysOf(map), expected);
  for (int i = 0; i < 3000; ++i) {
    // Runs after the map has grown to its full size, so an index left stale by a rehash would show
    // as a missing key or as the value of another one.
    const int* value = map.Find(expected[static_cast<std::size_t>(i)]);
    ASSERT_NE(value, nullptr) << expected[static_cast<std::size_t>(i)];
    EXPECT_EQ(*value, i);
  }
  EXPECT_EQ(map.Find("key-3000"), nullptr);
  // Near misses of stored keys: a number one past the last, and a known key with a space after it.
  EXPECT_EQ(map.Find("key-1 "), nullptr);
}

TEST(OrderedStringMap, SettingAKnownKeyReplacesItsValueInPlace) {
  OrderedStringMap<int> map;
  // Room for two, while three keys follow: a reservation must not act as a limit.
  map.Reserve(2);
  for (const char* key : {"b", "a", "c"}) map.Set(key, 1);
  // Set returns a reference to the stored value, on replacement as well as on insertion.
  int& replaced = map.Set("a", 5);
  EXPECT_EQ(replaced, 5);
  EXPECT_EQ(*map.Find("a"), 5);
  EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"b", "a", "c"}));

  // A copy is a map of its own.
  OrderedStringMap<int> copy = map;
  // One replacement and one new key, so that both shared values and a shared index would show up
  // in the original map.
  copy.Set("a", 9);
  copy.Set("d", 1);
  EXPECT_EQ(*map.Find("a"), 5);
  EXPECT_EQ(map.Find("d"), nullptr);
  EXPECT_EQ(KeysOf(copy), (std::vector<std::string>{"b", "a", "c", "d"}));
}

// A gather asks for the keys in the map's own order, or for one key again and again; the
// hint must never hand back another key's value, whatever order the keys come in.
TEST(OrderedStringMap, FindingFromTheLastEntryGivesTheSameAsHashingInAnyOrder) {
  OrderedStringMap<int> map;
  for (int i = 0; i < 50; ++i) map.Set(fmt::format("k{}", i), i);
  struct Case {
    const char* order;
    std::vector<int> keys;  // -1: a key the map does not hold
  };
  std::vector<int> forwards, backwards, strided;
  for (int i = 0; i < 50; ++i) forwards.push_back(i);
  for (int i = 49; i >= 0; --i) backwards.push_back(i);
  for (int i = 0; i < 50; ++i) strided.push_back((i * 17) % 50);
  const std::vector<Case> cases = {
      {"the map's order", forwards},        {"backwards", backwards},        {"strided", strided},
      {"one key again", {7, 7, 7, 8, 8}},   {"missing keys between", {0, -1, 1, -1, -1, 2}},
      {"from the end round", {48, 49, 0, 1}},
  };
  for (const Case& c : cases) {
    std::size_t last = static_cast<std::size_t>(-1);  // as a fresh store starts
    for (const int k : c.keys) {
      const std::string key = k < 0 ? "absent" : fmt::format("k{}", k);
      const int* found = map.Find(key, last);
      if (k < 0) {
        EXPECT_EQ(found, nullptr) << c.order;
        continue;
      }
      ASSERT_NE(found, nullptr) << c.order << " " << key;
      EXPECT_EQ(*found, k) << c.order;
      EXPECT_EQ(found, map.Find(key)) << c.order;
    }
  }
}

// The save's snapshot: the same entries in the same order, reusing its buffers; a later Set
// (which nothing does to a snapshot, but may) rebuilds the index it left out.
TEST(OrderedStringMap, ACopyForWalkingWalksAsTheOriginalAndStaysUsable) {
  OrderedStringMap<int> map;
  for (const char* key : {"b", "a", "", "c"}) map.Set(key, static_cast<int>(std::string(key).size()) + 1);
  OrderedStringMap<int> snapshot;
  snapshot.Set("stale", 99);
  struct Round {
    std::vector<std::string> keys;
    std::vector<int> values;
  };
  const std::vector<Round> rounds = {{{"b", "a", "", "c"}, {20, 20, 10, 20}},
                                     {{"b", "a", "", "c", "d"}, {20, 20, 10, 20, 40}}};
  for (const Round& round : rounds) {
    snapshot.AssignForWalking(map, [](int& to, const int& from) { to = from * 10; });
    EXPECT_EQ(KeysOf(snapshot), round.keys);
    std::vector<int> values;
    for (const auto& [key, value] : snapshot) values.push_back(value);
    EXPECT_EQ(values, round.values);
    EXPECT_EQ(snapshot.Find("stale"), nullptr);
    ASSERT_NE(snapshot.Find("c"), nullptr);
    EXPECT_EQ(*snapshot.Find("c"), 20);
    map.Set("d", 4);  // the next round's original has grown
  }
  snapshot.Set("a", 7);
  snapshot.Set("e", 8);
  EXPECT_EQ(*snapshot.Find("a"), 7);
  EXPECT_EQ(*snapshot.Find("d"), 40);
  EXPECT_EQ(KeysOf(snapshot), (std::vector<std::string>{"b", "a", "", "c", "d", "e"}));
}

// The reader must build exactly the tree nlohmann's own parser builds, errors included.
TEST(OrderedJsonParser, BuildsTheTreeNlohmannBuildsAndFailsWhereItFails) {
  const char* texts[] = {
      R"({"b": 1, "a": [true, null, -2, 18446744073709551615, 1.5e3, "x\u00e9"], "c": {}})",
      R"([[], [[1]], {"k": {"k": {"k": []}}}])",
      R"("just a string")",
      "  42  ",
      R"({"k": 1, "j": 2, "k": 3})",
      R"({"k": {"a": 1}, "k": {"b": 2}, "z": 0})",
      "",
      "{",
      R"({"a": 1,})",
      R"({"a": 1} trailing)",
      "[1, 2",
      "1e99999",
      R"({"a": "\ud800"})",
      "\xff",
  };
  // Both parsers get the same text. Trees are compared through their dumps, which also compares
  // the order of members. Where nlohmann throws, ParseOrderedJson must throw JsonTextError with
  // the same message, so callers see one wording whichever parser found the error.
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    std::string expected;
    try {
      expected = nlohmann::ordered_json::parse(text).dump();
    } catch (const nlohmann::json::exception& e) {
      try {
        ParseOrderedJson(text);
        ADD_FAILURE() << "accepted text nlohmann rejects";
      } catch (const JsonTextError& error) {
        EXPECT_EQ(std::string(error.what()), e.what());
      }
      continue;
    }
    EXPECT_EQ(ParseOrderedJson(text).dump(), expected);
  }
}

TEST(OrderedJsonParser, LargeObjectsKeepTheirOrderAndRepeatedKeysTakeTheLastValue) {
  std::string text = "{";
  // The keys count down while the values count up: k4999 comes first with 0, k0 last with 4999,
  // and k10 gets 4999 - 10 = 4989.
  for (int i = 0; i < 5000; ++i) text += fmt::format("\"k{}\": {}, ", 4999 - i, i);
  // Repeats the first key at the very end. Its value becomes -1, but it keeps its first place and
  // the object still has 5000 members.
  text += "\"k4999\": -1}";
  const nlohmann::ordered_json tree = ParseOrderedJson(text);
  ASSERT_EQ(tree.size(), 5000u);
  std::vector<std::string> keys;
  for (const auto& [key, value] : tree.items()) keys.push_back(key);
  EXPECT_EQ(keys.front(), "k4999");
  EXPECT_EQ(keys.back(), "k0");
  EXPECT_EQ(tree["k4999"], -1);
  EXPECT_EQ(tree["k10"], 4989);
}

}  // namespace
}  // namespace shelter::game
