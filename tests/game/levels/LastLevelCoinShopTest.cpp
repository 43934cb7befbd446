// The bundled shelter's last area spends the coins its chests pay where they are paid: a
// shop of its own that sells the tool upgrades for coins, on the way in from the bridge.
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>

namespace shelter::test {
namespace {

using Json = nlohmann::ordered_json;

long Count(const Json& dump, int type) {
  for (const auto& item : dump["inventory"])
    if (item["type"] == type) return item["count"].get<long>();
  return 0;
}

bool Inside(const Json& bounds, const Json& position) {
  for (int axis : {0, 2})
    if (position[axis].get<double>() < bounds["min"][axis].get<double>() ||
        position[axis].get<double>() > bounds["max"][axis].get<double>())
      return false;
  return true;
}

TEST(LastLevelCoinShopTest, TheLastAreasCoinsBuyAnUpgradeAtItsOwnShopAlongTheBankFromTheBridge) {
  const std::string folder = FreshFolder("last-coin-shop");
  Scenario s;
  s.scene = ScenarioScene("shelter.json");
  s.startLevel = 3;
  // From the bridge's landing, east along the river bank to the counter.
  s.script = "1.0 key right down\n5.0 key right up\n5.1 dump " + folder + "/at-shop.json\n" +
             "5.2 click HUD/Canvas/WorldControls/ShopControl/ButtonGroup/UpgradeButton\n5.4 dump " + folder +
             "/upgraded.json\n";
  s.seconds = 5.5;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  const Json& before = r.scriptDumps.at(folder + "/at-shop.json");
  const Json& after = r.scriptDumps.at(folder + "/upgraded.json");

  // The last level (the highest index) and the coin shops standing in it.
  const Json* last = nullptr;
  for (const auto& level : before["levels"])
    if (!last || level["index"].get<int>() > (*last)["index"].get<int>()) last = &level;
  ASSERT_NE(last, nullptr);
  ASSERT_EQ((*last)["index"], 3) << "the run starts in the last level";
  const Json* shop = nullptr;
  int coinShops = 0;
  for (const auto& candidate : before["shops"])
    if (candidate["priceType"] == 1 && Inside((*last)["bounds"], candidate["position"])) {
      shop = &candidate;
      ++coinShops;
    }
  ASSERT_EQ(coinShops, 1) << "one shop selling for coins in " << (*last)["path"];

  // Standing at its counter, its control offers the next tool level at 10 x level + 10
  // coins, and the coins the earlier areas left pay for it.
  ASSERT_TRUE((*shop)["control"].is_object()) << "the hero at " << before["hero"]["position"].dump();
  const int tools = before["toolLevel"];
  const long price = 10L * tools + 10;
  EXPECT_EQ((*shop)["control"]["level"], tools + 1);
  EXPECT_EQ((*shop)["control"]["price"], price);
  EXPECT_TRUE((*shop)["control"]["interactable"].get<bool>());
  ASSERT_GE(Count(before, 1), price);

  // The tap raises the tools a level and is paid in coins alone.
  EXPECT_EQ(after["toolLevel"], tools + 1);
  EXPECT_EQ(Count(after, 1), Count(before, 1) - price);
  EXPECT_EQ(Count(after, 0), Count(before, 0));
  // The table has levels left beyond it: the shop offers the next one at the next price.
  bool offered = false;
  for (const auto& later : after["shops"])
    if (later["path"] == (*shop)["path"] && later["control"].is_object()) {
      offered = true;
      EXPECT_EQ(later["control"]["level"], tools + 2);
      EXPECT_EQ(later["control"]["price"], price + 10);
    }
  EXPECT_TRUE(offered);

  // What the last area still pays (its junk and chests, with the money at hand) less its
  // places, spent on upgrades at the rising prices from here: the tools table must not run
  // out before the money does, or the end of the game is money that buys nothing.
  long money = Count(after, 0) + Count(after, 1);
  for (const auto& junk : after["junk"])
    if (junk["active"] == true && junk["hp"].get<double>() > 0 && Inside((*last)["bounds"], junk["position"]) &&
        junk["reward"].is_object())
      money += junk["reward"]["count"].get<long>();
  for (const auto& chest : after["chests"])
    if (chest["active"] == true && chest["collected"] == false && Inside((*last)["bounds"], chest["position"]))
      money += chest["rewardCount"].get<long>();
  for (const auto& place : after["buildings"])
    if (place["kind"] == "single" && place["built"] == false && Inside((*last)["bounds"], place["position"]))
      money -= place["price"].get<long>();
  int reached = after["toolLevel"];
  while (money >= 10L * reached + 10) money -= 10L * reached++ + 10;
  std::size_t tableLevels = 0;
  for (const auto& [tool, dps] : after["hero"]["tools"].items()) tableLevels = std::max(tableLevels, dps.size());
  EXPECT_LT(static_cast<std::size_t>(reached) + 1, tableLevels)
      << "the last area's money buys up to level " << reached + 1 << " of a table of " << tableLevels;
}

}  // namespace
}  // namespace shelter::test
