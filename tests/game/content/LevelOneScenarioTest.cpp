// The bundled shelter's first level played headless with scripted keys and taps: the hero
// clears every junk of level 1, buys every building place of the level, the level
// completes, its bridge opens, its celebration plays with the animals appearing, and the
// finish reaches analytics.jsonl. A restart shows the animals at once and plays nothing.
#include "support/Scenario.h"

#include "app/Registration.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/platform/JsonLinesAnalyticsSink.h"
#include "engine/scene/SceneFile.h"
#include "game/buildings/SingleBuildingPlace.h"
#include "game/junk/Junk.h"
#include "game/levels/GameLevel.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace shelter::test {
namespace {

using Json = nlohmann::ordered_json;

constexpr float kHeroSpeed = 5.f;
// A key held for t seconds moves the hero about 5 t - 0.2 units (it starts and stops).
constexpr float kStartStopLoss = 0.2f;
constexpr const char* kBuyButton = "HUD/Canvas/WorldControls/BuyBuilding/Buy";

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Target {
  std::string path;
  glm::vec2 at;      // x, z
  float standOff;    // how far from it the hero stops
  float work;        // seconds to stand there
  bool isPlace = false;
};

// The junk of the bundled scene as the scene file places it: name, template and position.
std::vector<Target> SceneJunk() {
  const auto scene = nlohmann::json::parse(ReadFile(std::string(SHELTER_SOURCE_DIR) + "/assets/scenes/shelter.json"));
  std::vector<Target> out;
  for (const auto& object : scene["objects"]) {
    if (object.value("name", "") != "Junk") continue;
    for (const auto& junk : object["children"]) {
      const std::string kind = junk["template"];
      const auto& p = junk["position"];
      Target t{"Junk/" + junk["name"].get<std::string>(), {p[0].get<float>(), p[2].get<float>()}, 1.1f, 3.f};
      // Seconds of work at tool level 0 (one hit per one-second swing), with a margin.
      if (kind == "Junk.Crate") t = {t.path, t.at, 1.45f, 4.2f};
      if (kind == "Junk.Garbage") t.work = 4.2f;
      out.push_back(t);
    }
  }
  return out;
}

// Writes key presses that walk the hero along straight legs, x first or z first, keeping
// clear of the solid things in the way.
class Walker {
 public:
  explicit Walker(glm::vec2 start) : at_(start) {}

  void WalkTo(glm::vec2 goal, const std::vector<glm::vec2>& obstacles) {
    const glm::vec2 xFirst(goal.x, at_.y), zFirst(at_.x, goal.y);
    const bool useX = Clearance(at_, xFirst, obstacles) + Clearance(xFirst, goal, obstacles) >=
                      Clearance(at_, zFirst, obstacles) + Clearance(zFirst, goal, obstacles);
    const glm::vec2 corner = useX ? xFirst : zFirst;
    Leg(corner);
    Leg(goal);
  }
  void Wait(float seconds) { time_ += seconds; }
  void Line(const std::string& text) { script_ << Time() << " " << text << "\n"; }
  std::string script() const { return script_.str(); }
  float time() const { return time_; }
  glm::vec2 at() const { return at_; }

 private:
  static float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0.f ? std::clamp(glm::dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
    return glm::distance(p, a + ab * t);
  }
  static float Clearance(glm::vec2 a, glm::vec2 b, const std::vector<glm::vec2>& obstacles) {
    float least = 10.f;
    for (const glm::vec2& o : obstacles) least = std::min(least, DistanceToSegment(o, a, b));
    return std::min(least, 1.5f);
  }
  std::string Time() const {
    std::ostringstream t;
    t.setf(std::ios::fixed);
    t.precision(3);
    t << time_;
    return t.str();
  }
  void Leg(glm::vec2 to) {
    const glm::vec2 d = to - at_;
    const bool alongX = std::abs(d.x) > std::abs(d.y);
    const float length = alongX ? std::abs(d.x) : std::abs(d.y);
    if (length < 0.05f) return;
    const char* key = alongX ? (d.x > 0 ? "right" : "left") : (d.y > 0 ? "up" : "down");
    const float hold = (length + kStartStopLoss) / kHeroSpeed;
    Line(std::string("key ") + key + " down");
    time_ += hold;
    Line(std::string("key ") + key + " up");
    time_ += 0.15f;  // the hero comes to rest
    at_ = alongX ? glm::vec2(to.x, at_.y) : glm::vec2(at_.x, to.y);
  }

  glm::vec2 at_;
  float time_ = 0.5f;
  std::ostringstream script_;
};

const Json* Find(const Json& list, const std::string& path) {
  for (const auto& e : list)
    if (e["path"] == path) return &e;
  return nullptr;
}

struct LevelRun {
  Scenario scenario;
  std::vector<std::string> dumps;  // periodic dumps, to watch the visitors on the way
  float celebrationStart = 0.f;
};

// Plans the whole level: every junk (nearest first), then every place of the level.
LevelRun PlanLevel(const Json& start, const std::string& dumpFolder) {
  std::vector<Target> todo = SceneJunk();
  const Json* level = Find(start["levels"], "Level 1");
  std::vector<std::string> levelPlaces;
  if (level && level->contains("places"))
    for (const auto& p : (*level)["places"]) levelPlaces.push_back(p);
  // Junk the level does not count (a boulder no tool cleans) stays where it is all along:
  // the hero walks round it and never stops beside it.
  std::vector<glm::vec2> staying;
  if (level && level->contains("junks")) {
    std::vector<std::string> levelJunk;
    for (const auto& j : (*level)["junks"]) levelJunk.push_back(j);
    const auto counted = [&](const Target& t) {
      return std::find(levelJunk.begin(), levelJunk.end(), t.path) != levelJunk.end();
    };
    for (const Target& t : todo)
      if (!counted(t)) staying.push_back(t.at);
    todo.erase(std::remove_if(todo.begin(), todo.end(), [&](const Target& t) { return !counted(t); }), todo.end());
  }

  std::vector<Target> places;
  for (const auto& place : start["buildings"]) {
    const std::string path = place["path"];
    if (std::find(levelPlaces.begin(), levelPlaces.end(), path) == levelPlaces.end()) continue;
    const auto& p = place["position"];
    places.push_back({path, {p[0].get<float>(), p[2].get<float>()}, 1.4f, 0.f, true});
  }

  const auto& hero = start["hero"]["position"];
  Walker walker({hero[0].get<float>(), hero[2].get<float>()});
  LevelRun run;
  int dumpCount = 0;
  auto dump = [&] {
    const std::string file = dumpFolder + "/walk-" + std::to_string(dumpCount++) + ".json";
    walker.Line("dump " + file);
    run.dumps.push_back(file);
  };
  // Solid things on the way: crates not yet cleared and the shop's counter.
  const auto& counter = start["shop"]["position"];
  const glm::vec2 shop{counter[0].get<float>(), counter[2].get<float>()};
  std::vector<glm::vec2> solid = {shop, shop - glm::vec2(0.9f, 0.f), shop + glm::vec2(0.9f, 0.f)};
  for (const Target& t : todo)
    if (t.standOff > 1.2f) solid.push_back(t.at);
  solid.insert(solid.end(), staying.begin(), staying.end());

  // Things the hero could touch instead: the welcome sign, and junk still lying about.
  std::vector<glm::vec2> touchable = {{-4.f, -5.f}};
  for (const Target& t : todo) touchable.push_back(t.at);
  touchable.insert(touchable.end(), staying.begin(), staying.end());

  auto visit = [&](const Target& t) {
    // Stand beside it, square to one axis, on the side nearest the hero unless something
    // else the hero could touch is as close there.
    glm::vec2 side{0.f, -1.f};
    float best = 1e9f;
    for (const glm::vec2 candidate : {glm::vec2(1, 0), glm::vec2(-1, 0), glm::vec2(0, 1), glm::vec2(0, -1)}) {
      const glm::vec2 spot = t.at + candidate * t.standOff;
      float score = glm::distance(spot, walker.at());
      for (const glm::vec2& other : touchable)
        if (glm::distance(other, t.at) > 0.1f && glm::distance(other, spot) < t.standOff + 1.f) score += 100.f;
      if (score < best) {
        best = score;
        side = candidate;
      }
    }
    std::vector<glm::vec2> others;
    for (const glm::vec2& s : solid)
      if (glm::distance(s, t.at) > 0.1f) others.push_back(s);
    walker.WalkTo(t.at + side * t.standOff, others);
    if (t.isPlace) {
      walker.Wait(1.2f);  // the buy control fades in
      walker.Line(std::string("click ") + kBuyButton);
      walker.Wait(1.2f);  // and out again
    } else {
      walker.Wait(t.work);
    }
    auto gone = [&](glm::vec2 s) { return glm::distance(s, t.at) < 0.1f; };
    solid.erase(std::remove_if(solid.begin(), solid.end(), gone), solid.end());
    touchable.erase(std::remove_if(touchable.begin(), touchable.end(), gone), touchable.end());
    dump();
  };
  auto nearestFirst = [&](std::vector<Target>& list) {
    while (!list.empty()) {
      auto next = std::min_element(list.begin(), list.end(), [&](const Target& a, const Target& b) {
        return glm::distance(a.at, walker.at()) < glm::distance(b.at, walker.at());
      });
      const Target t = *next;
      list.erase(next);
      visit(t);
    }
  };
  nearestFirst(todo);
  nearestFirst(places);
  run.celebrationStart = walker.time();
  walker.Wait(7.f);
  dump();
  run.scenario.scene = ScenarioScene("shelter.json");
  run.scenario.script = walker.script();
  run.scenario.seconds = walker.time() + 0.5f;
  return run;
}

TEST(LevelOneScenarioTest, ClearingAndBuildingTheFirstAreaCompletesLevelOneAndCelebrates) {
  Scenario look;
  look.scene = ScenarioScene("shelter.json");
  look.frames = 2;
  const ScenarioResult first = look.Run();
  ASSERT_EQ(first.exitCode, 0) << first.error;
  const Json* startLevel = Find(first.dump["levels"], "Level 1");
  ASSERT_NE(startLevel, nullptr);
  EXPECT_EQ((*startLevel)["index"], 1);
  EXPECT_EQ((*startLevel)["progress"], 0.0);
  EXPECT_FALSE((*startLevel)["complete"].get<bool>());
  ASSERT_GE(first.dump["visitors"].size(), 3u);
  ASSERT_GE(first.dump["animals"].size(), 3u);
  for (const auto& animal : first.dump["animals"]) EXPECT_FALSE(animal["active"].get<bool>()) << animal["path"];
  const Json* bridge = Find(first.dump["buildings"], "Bridge 2/Bridge Place");
  ASSERT_NE(bridge, nullptr);
  EXPECT_FALSE((*bridge)["available"].get<bool>());  // locked until level 1 is complete
  ASSERT_EQ((*startLevel)["places"].size(), 3u);

  const std::string folder = FreshFolder("level-one");
  LevelRun run = PlanLevel(first.dump, folder);
  const ScenarioResult r = run.scenario.Run();
  ASSERT_EQ(r.exitCode, 0) << r.error;

  for (const auto& path : (*startLevel)["junks"]) {
    const Json* junk = Find(r.dump["junk"], path);
    ASSERT_NE(junk, nullptr) << path;
    EXPECT_FALSE((*junk)["active"].get<bool>()) << path << " is left";
  }
  for (const auto& place : (*startLevel)["places"]) {
    const Json* bought = Find(r.dump["buildings"], place);
    ASSERT_NE(bought, nullptr);
    EXPECT_TRUE((*bought)["built"].get<bool>()) << place << " was not bought";
  }
  EXPECT_TRUE((*Find(r.dump["buildings"], "Bridge 2/Bridge Place"))["available"].get<bool>());  // the bridge opened
  const Json* level = Find(r.dump["levels"], "Level 1");
  ASSERT_NE(level, nullptr);
  EXPECT_TRUE((*level)["complete"].get<bool>());
  EXPECT_EQ((*level)["progress"], 1.0);
  for (const auto& animal : r.dump["animals"])
    if (animal["path"].get<std::string>().rfind("Level 1/", 0) == 0)
      EXPECT_TRUE(animal["active"].get<bool>()) << animal["path"];
  const Json* celebration = Find(r.dump["celebrations"], "Level 1/Celebration");
  ASSERT_NE(celebration, nullptr);
  EXPECT_TRUE((*celebration)["complete"].get<bool>());

  // The finish went out once, to the progression log in the data folder.
  const std::string analytics = ReadFile(r.dataDir + "/analytics.jsonl");
  int finished = 0;
  const JsonLinesAnalyticsSink::Contents events = JsonLinesAnalyticsSink::Read(analytics);
  EXPECT_EQ(events.torn, 0);
  for (const auto& event : events.events)
    if (event.value("name", "") == "Level 1" && event.value("status", "") == "Complete") ++finished;
  EXPECT_EQ(finished, 1) << analytics;

  // Along the way, every visitor with a target was heading for a walkable point, and one
  // beside a building only once that building stood.
  const std::map<std::string, std::string> pointOwners = {
      {"Level 1/Points/Feeding Station", "Buildings/Feeding Station Place"},
      {"Level 1/Points/Kennel", "Buildings/Kennel Place"},
      {"Level 1/Points/Cat House", "Buildings/Cat House Place"}};
  for (const std::string& file : run.dumps) {
    ASSERT_TRUE(r.scriptDumps.contains(file)) << file;
    const Json& d = r.scriptDumps.at(file);
    for (const auto& visitor : d["visitors"]) {
      if (visitor["target"].is_null()) continue;
      const std::string target = visitor["target"];
      const Json* point = Find(d["pathPoints"], target);
      ASSERT_NE(point, nullptr);
      EXPECT_TRUE((*point)["walkable"].get<bool>()) << file << ": " << visitor["path"] << " -> " << target;
      if (const auto owner = pointOwners.find(target); owner != pointOwners.end()) {
        EXPECT_TRUE((*Find(d["buildings"], owner->second))["built"].get<bool>()) << file << ": " << target;
      }
    }
    for (const auto& [pointPath, placePath] : pointOwners)
      EXPECT_EQ((*Find(d["pathPoints"], pointPath))["walkable"], (*Find(d["buildings"], placePath))["built"]) << pointPath;
  }

  // A restart: the animals are there at once, and nothing is celebrated.
  Scenario again;
  again.scene = ScenarioScene("shelter.json");
  again.dataDir = r.dataDir;
  again.seconds = 3;
  const ScenarioResult restarted = again.Run();
  ASSERT_EQ(restarted.exitCode, 0) << restarted.error;
  EXPECT_TRUE((*Find(restarted.dump["levels"], "Level 1"))["complete"].get<bool>());
  for (const auto& animal : restarted.dump["animals"])
    if (animal["path"].get<std::string>().rfind("Level 1/", 0) == 0)
      EXPECT_TRUE(animal["active"].get<bool>()) << animal["path"];
  const Json* quiet = Find(restarted.dump["celebrations"], "Level 1/Celebration");
  EXPECT_FALSE((*quiet)["running"].get<bool>());
  EXPECT_FALSE((*quiet)["complete"].get<bool>());
  EXPECT_EQ(ReadFile(restarted.dataDir + "/analytics.jsonl"), analytics);  // no second report
}

TEST(LevelOneContentTest, TheAuthoredListsAreWhatTheAuthoringFillGathers) {
  Application app;
  Scene scene(app);
  const auto file = SceneFile::Load(app::SharedRegistry(), std::string(SHELTER_SOURCE_DIR) + "/assets/scenes/shelter.json");
  file->Build(scene);
  GameObject* object = scene.Find("Level 1");
  ASSERT_NE(object, nullptr);
  auto* level = object->GetComponent<game::GameLevel>();
  ASSERT_NE(level, nullptr);
  auto paths = [](const auto& list) {
    std::vector<std::string> out;
    for (const auto* item : list) out.push_back(item->gameObject().path());
    return out;
  };
  const auto junk = paths(level->junks);
  const auto places = paths(level->buildings);
  const float health = level->totalHealth, reward = level->totalReward, price = level->totalBuildingPrice;
  level->FillByDistance();
  EXPECT_EQ(paths(level->junks), junk);
  EXPECT_EQ(paths(level->buildings), places);
  EXPECT_EQ(level->JunkCount, static_cast<int>(junk.size()));
  EXPECT_EQ(level->BuildingsCount, static_cast<int>(places.size()));
  EXPECT_EQ(level->totalHealth, health);
  EXPECT_EQ(level->totalReward, reward);
  EXPECT_EQ(level->totalBuildingPrice, price);
  // The area pays for its places: no top-up is needed to finish it.
  EXPECT_GE(level->totalReward, level->totalBuildingPrice);
}

}  // namespace
}  // namespace shelter::test
