// The bundled shelter played headless: the hero breaks the crate of the east yard, whose
// other junk a save has already cleared. The crate's pieces fly off on their own and shrink
// away, its zone and the yard become clean, the yard's flowers grow, and a restart shows
// the crate gone and the flowers at their full size.
#include "support/BundledSaveHandlers.h"
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace shelter::test {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kGarbage2 = "134a672e-fb3d-44c4-9a8d-a7393e3995ca";
constexpr double kDumpStep = 0.25;

const Json* Entry(const Json& list, const std::string& path) {
  for (const auto& e : list)
    if (e["path"] == path) return &e;
  return nullptr;
}

// A save in which the east yard's garbage is already cleared, as the game writes them.
std::string SaveWithGarbageCleared() {
  Scenario fresh;
  fresh.frames = 2;
  const ScenarioResult r = fresh.Run();
  EXPECT_EQ(r.exitCode, 0) << r.error;
  Json save = Json::parse(r.save);
  Json& record = save["Data"][kJunkHandler][kGarbage2];
  EXPECT_TRUE(record.is_object());
  record["IsCleared"] = true;
  return save.dump(2);
}

TEST(YardScenarioTest, BreakingTheLastJunkOfTheYardThrowsItsPiecesAndGrowsItsFlowers) {
  const std::string folder = FreshFolder("yard");
  Scenario s;
  s.dataFiles["save.txt"] = SaveWithGarbageCleared();
  // Down, then right up against the crate at (4, 0, -4), past the chest; then stand and work.
  s.script = "0.2 key down down\n1.0 key down up\n1.0 key right down\n1.7 key right up\n";
  std::vector<std::string> dumps;
  for (double t = 0.5; t < 9.0; t += kDumpStep) {
    dumps.push_back(folder + "/at-" + std::to_string(dumps.size()) + ".json");
    s.script += std::to_string(t) + " dump " + dumps.back() + "\n";
  }
  s.seconds = 9.5;
  const ScenarioResult r = s.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;
  ASSERT_EQ(r.scriptDumps.size(), dumps.size());

  // At the start the yard is known dirty (its flowers asked) and its flowers are off.
  const Json& first = r.scriptDumps.at(dumps.front());
  EXPECT_EQ((*Entry(first["zones"], "Zones/East Yard"))["clean"], false);
  EXPECT_EQ((*Entry(first["junk"], "Junk/Garbage 2"))["active"], false);
  const Json& flowersAtStart = *Entry(first["grownProps"], "Zones/East Yard/Props");
  for (const auto& flower : flowersAtStart["targets"]) EXPECT_FALSE(flower["active"].get<bool>()) << flower["path"];

  // Every piece breaks away once, as an object of its own at the top of the scene, flies,
  // and is switched off 2.5 s later (within the dumps' step).
  const std::size_t pieceCount = (*Entry(first["junkVisuals"], "Junk/Crate 4"))["pieces"].size();
  ASSERT_GE(pieceCount, 6u);
  int flownClear = 0;
  for (std::size_t i = 0; i < pieceCount; ++i) {
    SCOPED_TRACE("piece " + std::to_string(i));
    int detached = -1;
    int off = -1;
    Json rest;
    for (std::size_t d = 0; d < dumps.size(); ++d) {
      const Json& at = r.scriptDumps.at(dumps[d]);
      const Json* crate = Entry(at["junkVisuals"], "Junk/Crate 4");
      ASSERT_NE(crate, nullptr);
      const Json& piece = (*crate)["pieces"][i];
      if (piece["attached"].get<bool>()) {
        rest = piece;
        EXPECT_NE(piece["path"].get<std::string>().find("Junk/Crate 4/"), std::string::npos);
        continue;
      }
      if (detached < 0) {
        detached = static_cast<int>(d);
        EXPECT_EQ(piece["path"].get<std::string>().find('/'), std::string::npos) << piece["path"];
      }
      if (off < 0 && !piece["active"].get<bool>()) off = static_cast<int>(d);
      if (d == static_cast<std::size_t>(detached) + 2 && !rest.is_null()) {
        // Half a second after breaking away most pieces have been thrown clear (some hit the
        // hero or the pieces still standing).
        const double dx = piece["position"][0].get<double>() - rest["position"][0].get<double>();
        const double dz = piece["position"][2].get<double>() - rest["position"][2].get<double>();
        if (dx * dx + dz * dz > 0.3 * 0.3) ++flownClear;
      }
    }
    ASSERT_GE(detached, 0);
    ASSERT_GT(off, detached);
    const double seconds = (off - detached) * kDumpStep;
    EXPECT_GE(seconds, 2.25);
    EXPECT_LE(seconds, 2.75);
  }

  EXPECT_GE(2 * flownClear, static_cast<int>(pieceCount));

  // The crate is gone, its zone and the yard are clean, the flowers have grown.
  EXPECT_EQ((*Entry(r.dump["junk"], "Junk/Crate 4"))["active"], false);
  EXPECT_EQ((*Entry(r.dump["zones"], "Junk/Crate 4"))["clean"], true);
  EXPECT_EQ((*Entry(r.dump["zones"], "Zones/East Yard"))["clean"], true);
  EXPECT_EQ((*Entry(r.dump["zones"], "Zones/West Yard"))["clean"], false);
  const Json grown = (*Entry(r.dump["grownProps"], "Zones/East Yard/Props"))["targets"];
  ASSERT_GE(grown.size(), 2u);
  for (const auto& flower : grown) EXPECT_TRUE(flower["active"].get<bool>()) << flower["path"];
  bool growing = false;  // the yard's flowers were seen part-grown on the way
  for (const auto& path : dumps) {
    const Json& t = (*Entry(r.scriptDumps.at(path)["grownProps"], "Zones/East Yard/Props"))["targets"][0];
    const double x = t["scale"][0].get<double>();
    growing = growing || (t["active"].get<bool>() && x > 0.0 && x < grown[0]["scale"][0].get<double>());
  }
  EXPECT_TRUE(growing);

  Scenario again;
  again.dataDir = r.dataDir;
  again.frames = 3;
  const ScenarioResult restarted = again.Run();
  ASSERT_EQ(restarted.exitCode, 0) << restarted.error;
  EXPECT_EQ((*Entry(restarted.dump["junk"], "Junk/Crate 4"))["active"], false);
  for (const auto& piece : (*Entry(restarted.dump["junkVisuals"], "Junk/Crate 4"))["pieces"])
    EXPECT_FALSE(piece["active"].get<bool>()) << piece["path"];
  EXPECT_EQ((*Entry(restarted.dump["zones"], "Zones/East Yard"))["clean"], true);
  // At their authored scale at once: nothing grows on a restart.
  EXPECT_EQ((*Entry(restarted.dump["grownProps"], "Zones/East Yard/Props"))["targets"], grown);
}

}  // namespace
}  // namespace shelter::test
