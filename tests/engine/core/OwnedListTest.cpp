// The owning list behind every object's children and components: sibling order is the
// hierarchy's order (searches, frame order), and teardown destroys in list order.
#include "engine/core/OwnedList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace shelter {
namespace {

struct Item {
  Item(std::string name, std::vector<std::string>* gone) : name(std::move(name)), gone(gone) {}
  ~Item() { gone->push_back(name); }
  std::string name;
  std::vector<std::string>* gone;
};

std::string Names(const OwnedList<Item>& list) {
  std::string out;
  for (const auto& item : list) out += item->name;
  return out;
}

TEST(OwnedListTest, KeepsOrderThroughInsertsErasesAndGrowthAndDestroysInOrder) {
  std::vector<std::string> gone;
  {
    OwnedList<Item> list;
    for (const char* name : {"b", "d", "e"}) list.push_back(std::make_unique<Item>(name, &gone));
    Item* first = list[0].get();
    list.insert(list.begin(), std::make_unique<Item>("a", &gone));
    list.insert(list.begin() + 2, std::make_unique<Item>("c", &gone));
    list.insert(list.end(), std::make_unique<Item>("f", &gone));
    EXPECT_EQ(Names(list), "abcdef");
    EXPECT_EQ(list[1].get(), first);  // growing moves the owners, never the items

    // Taken out, as the scene does when it moves or destroys one.
    const auto it = std::find_if(list.begin(), list.end(), [](const auto& i) { return i->name == "d"; });
    auto owned = std::move(*it);
    list.erase(it);
    EXPECT_EQ(Names(list), "abcef");
    EXPECT_TRUE(gone.empty());
    owned.reset();
    EXPECT_EQ(gone, std::vector<std::string>{"d"});

    // From the back, as teardown searches.
    const auto last = std::find_if(list.rbegin(), list.rend(), [](const auto& i) { return i->name == "f"; });
    list.erase(std::next(last).base());
    EXPECT_EQ(Names(list), "abce");
    EXPECT_EQ(list.back()->name, "e");
    EXPECT_EQ(list.size(), 4u);
  }
  EXPECT_EQ(gone, (std::vector<std::string>{"d", "f", "a", "b", "c", "e"}));
}

}  // namespace
}  // namespace shelter
