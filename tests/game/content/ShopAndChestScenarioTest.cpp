// The bundled shelter played headless through the first area's economy: grass cut at tool
// level 1, the near chest collected (the hero held still while its coins fly), the first
// upgrade bought at the shop with what it paid, and the next grass cut faster.
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace shelter::test {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kChestHandler = "efeedf43-bf8b-49bf-aee0-c9ad7992c6d5";

const Json* Find(const Json& list, const std::string& path) {
  for (const auto& entry : list)
    if (entry["path"] == path) return &entry;
  return nullptr;
}

int Count(const Json& dump, int type) {
  for (const auto& item : dump["inventory"])
    if (item["type"] == type) return item["count"];
  return 0;
}

class ShopAndChestScenario : public ::testing::Test {
 protected:
  std::string DumpAt(double time, const std::string& tag) {
    const std::string path = folder + "/" + tag + ".json";
    script += std::to_string(time) + " dump " + path + "\n";
    return path;
  }

  // Dumps every tenth of a second over [from, to) and gives back the seconds after `from`
  // at which the junk at `path` was first seen cleared.
  struct Watch {
    double from;
    std::vector<std::string> dumps;
  };
  Watch WatchJunk(double from, double to, const std::string& tag) {
    Watch w{from, {}};
    for (int i = 0; from + 0.1 * i < to; ++i) w.dumps.push_back(DumpAt(from + 0.1 * i, tag + std::to_string(i)));
    return w;
  }
  std::optional<double> ClearedAfter(const ScenarioResult& r, const Watch& w, const std::string& junk) const {
    for (std::size_t i = 0; i < w.dumps.size(); ++i) {
      const Json* j = Find(r.scriptDumps.at(w.dumps[i])["junk"], junk);
      if (j && (*j)["hp"] == 0.0) return 0.1 * static_cast<double>(i);
    }
    return std::nullopt;
  }

  std::string folder = FreshFolder("shop-chest");
  std::string script;
};

TEST_F(ShopAndChestScenario, ChestCoinsPayForTheFirstUpgradeAndTheNextGrassFallsFaster) {
  // Grass 1, right of the start, at tool level 0.
  script += "0.2 key right down\n0.7 key right up\n";
  const Watch before = WatchJunk(0.7, 3.0, "before");
  // Down and left to the near chest; collect; try to walk away while the coins fly.
  script += "3.0 key down down\n3.0 key left down\n3.25 key left up\n3.5 key down up\n";
  const std::string atChest = DumpAt(4.5, "at-chest");
  script += "4.6 click HUD/Canvas/WorldControls/ChestControl/CollectButton\n";
  script += "5.0 key up down\n";
  const std::string flying = DumpAt(5.9, "flying");
  script += "6.0 key up up\n";
  const std::string collected = DumpAt(7.4, "collected");
  // Up to the shop counter; upgrade.
  script += "7.5 key up down\n7.5 key left down\n8.38 key left up\n8.65 key up up\n";
  const std::string atShop = DumpAt(9.3, "at-shop");
  script += "9.5 click HUD/Canvas/WorldControls/ShopControl/ButtonGroup/UpgradeButton\n";
  const std::string upgraded = DumpAt(9.6, "upgraded");
  // Right to Grass 2 at tool level 1.
  script += "10.5 key right down\n11.42 key right up\n";
  const Watch after = WatchJunk(11.42, 13.4, "after");

  Scenario s;
  s.scene = ScenarioScene("shelter.json");
  s.script = script;
  s.seconds = 13.5;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;

  // The chest: offered beside the hero, collecting with coins in the air while the held key
  // moves nothing, then collected, gone, paid in full and the hero free again.
  const Json& c0 = r.scriptDumps.at(atChest);
  const Json* chest = Find(c0["chests"], "Chests/Chest 1");
  ASSERT_NE(chest, nullptr);
  EXPECT_FALSE((*chest)["collecting"].get<bool>());
  EXPECT_EQ(Count(c0, 0), 3);
  EXPECT_TRUE(c0["hero"]["freeRoaming"].get<bool>());

  const Json& c1 = r.scriptDumps.at(flying);
  EXPECT_TRUE((*Find(c1["chests"], "Chests/Chest 1"))["collecting"].get<bool>());
  EXPECT_EQ(c1["hero"]["position"], c0["hero"]["position"]);
  EXPECT_FALSE(c1["hero"]["freeRoaming"].get<bool>());  // held by the chest
  int inFlight = 0;
  for (const auto& coin : c1["coins"]) inFlight += coin["flying"].get<bool>() ? 1 : 0;
  EXPECT_GT(inFlight, 0);
  EXPECT_GT(Count(c1, 0), 3);
  EXPECT_LT(Count(c1, 0), 33);

  const Json& c2 = r.scriptDumps.at(collected);
  const Json* done = Find(c2["chests"], "Chests/Chest 1");
  EXPECT_TRUE((*done)["collected"].get<bool>());
  EXPECT_FALSE((*done)["active"].get<bool>());
  EXPECT_TRUE(c2["coins"].empty());
  EXPECT_EQ(Count(c2, 0), 33);
  EXPECT_EQ(c2["hero"]["position"], c0["hero"]["position"]);
  EXPECT_TRUE(c2["hero"]["freeRoaming"].get<bool>());

  // The shop: 33 covers the first upgrade of 10; after it, level 2 at 20 and 23 left.
  const Json& s0 = r.scriptDumps.at(atShop);
  EXPECT_NE(s0["hero"]["position"], c2["hero"]["position"]);  // free to walk again
  ASSERT_FALSE(s0["shop"]["control"].is_null());
  EXPECT_EQ(s0["shop"]["control"]["level"], 1);
  EXPECT_EQ(s0["shop"]["control"]["price"], 10);
  EXPECT_TRUE(s0["shop"]["control"]["interactable"].get<bool>());
  EXPECT_EQ(s0["toolLevel"], 0);
  const Json& s1 = r.scriptDumps.at(upgraded);
  EXPECT_EQ(s1["toolLevel"], 1);
  EXPECT_EQ(s1["shop"]["control"]["level"], 2);
  EXPECT_EQ(s1["shop"]["control"]["price"], 20);
  EXPECT_TRUE(s1["shop"]["control"]["upgradeEffect"].get<bool>());
  EXPECT_EQ(Count(s1, 0), 23);

  // The same kind of junk, cleared faster at the new level.
  const std::optional<double> slow = ClearedAfter(r, before, "Junk/Grass 1");
  const std::optional<double> fast = ClearedAfter(r, after, "Junk/Grass 2");
  ASSERT_TRUE(slow.has_value());
  ASSERT_TRUE(fast.has_value());
  EXPECT_LT(*fast + 0.5, *slow) << "level 0: " << *slow << " s, level 1: " << *fast << " s";
  EXPECT_EQ(Count(r.dump, 0), 26);

  // The chest stays collected in the save and is not offered on the next start.
  const nlohmann::json save = nlohmann::json::parse(r.save);
  const auto& records = save["Data"][kChestHandler];
  EXPECT_TRUE(records[(*chest)["guid"].get<std::string>()]["Collected"].get<bool>());
  Scenario next;
  next.scene = s.scene;
  next.dataDir = r.dataDir;
  next.frames = 2;
  const ScenarioResult again = next.Run();
  ASSERT_EQ(again.exitCode, 0) << again.error;
  const Json* restarted = Find(again.dump["chests"], "Chests/Chest 1");
  EXPECT_FALSE((*restarted)["active"].get<bool>());
  EXPECT_TRUE((*Find(again.dump["chests"], "Chests/Chest 2"))["active"].get<bool>());
  EXPECT_EQ(again.dump["toolLevel"], 1);
}

// The way to the near chest from the start of a run, and the tap on it there.
constexpr const char* kWalkToChest = "3.0 key down down\n3.0 key left down\n3.25 key left up\n3.5 key down up\n";
constexpr const char* kTapCollect = "4.6 click HUD/Canvas/WorldControls/ChestControl/CollectButton\n";

// A save taken while the chest's coins fly holds the chest as collected and its whole
// reward paid, so however the run ends the chest pays its 30 once: a quit mid-flight and a
// restart find it gone with 3 + 30 in hand, and a focus loss and gain mid-flight let the
// coins land without paying again.
TEST_F(ShopAndChestScenario, AChestSavedWhileItsCoinsFlyPaysItsRewardOnce) {
  script += "0.2 key right down\n0.7 key right up\n";  // Grass 1: 3 junk resource
  script += kWalkToChest;
  script += kTapCollect;
  const std::string flying = DumpAt(5.2, "flying");

  Scenario quit;
  quit.scene = ScenarioScene("shelter.json");
  quit.script = script;
  quit.seconds = 5.3;
  const ScenarioResult r = quit.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  const Json* mid = Find(r.scriptDumps.at(flying)["chests"], "Chests/Chest 1");
  ASSERT_NE(mid, nullptr);
  ASSERT_TRUE((*mid)["collecting"].get<bool>()) << "the run must end with coins in the air";
  ASSERT_LT(Count(r.scriptDumps.at(flying), 0), 33);
  const nlohmann::json save = nlohmann::json::parse(r.save);
  EXPECT_TRUE(save["Data"][kChestHandler][(*mid)["guid"].get<std::string>()]["Collected"].get<bool>());
  EXPECT_EQ(save["Data"]["global"]["inventory"]["Items"][0]["ItemCount"], 33);

  // The same way to the chest again: nothing is offered and nothing more is paid.
  Scenario again;
  again.scene = quit.scene;
  again.dataDir = r.dataDir;
  again.script = kWalkToChest;
  again.seconds = 8;
  const ScenarioResult restarted = again.Run();
  ASSERT_EQ(restarted.exitCode, 0) << restarted.error;
  const Json* chest = Find(restarted.dump["chests"], "Chests/Chest 1");
  EXPECT_FALSE((*chest)["active"].get<bool>());
  EXPECT_FALSE((*chest)["collecting"].get<bool>());
  EXPECT_EQ(Count(restarted.dump, 0), 33);
  for (const auto& control : restarted.dump["worldControls"])
    EXPECT_EQ(control["path"].get<std::string>().find("ChestControl"), std::string::npos) << control["path"];

  // Saved and read back while the coins fly, in one run: they land, pay nothing more, and
  // the chest ends collected with every coin back in its pool.
  script += "5.25 focus lost\n5.3 focus gained\n";
  const std::string after = DumpAt(7.4, "after");
  Scenario focus;
  focus.scene = quit.scene;
  focus.script = script;
  focus.seconds = 7.5;
  const ScenarioResult f = focus.Run();
  ASSERT_EQ(f.exitCode, 0) << f.error;
  const Json& end = f.scriptDumps.at(after);
  const Json* done = Find(end["chests"], "Chests/Chest 1");
  EXPECT_TRUE((*done)["collected"].get<bool>());
  EXPECT_FALSE((*done)["active"].get<bool>());
  EXPECT_TRUE(end["coins"].empty());
  EXPECT_TRUE(end["hero"]["freeRoaming"].get<bool>());
  EXPECT_EQ(Count(end, 0), 33);
}

}  // namespace
}  // namespace shelter::test
