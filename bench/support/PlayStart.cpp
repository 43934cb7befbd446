/*
 * Writes a save in which the tutorial counts as shown, and measures how far the hero walks during
 * a run. Seeding searches the scene's object tree for the tutorial, carrying the nearest save
 * handler's guid down, and files the record under that guid. The walk sums distances between
 * successive positions, which Finish turns into a speed that passes or fails the run. Start clears
 * the sum, so it comes before the first Step or Add it should count.
 */
#include "support/PlayStart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "game/hero/Hero.h"

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace shelter::bench {

namespace {

using Json = nlohmann::ordered_json;

bool HasComponent(const Json& object, const char* type) {
  const auto components = object.find("components");
  if (components == object.end() || !components->is_array()) return false;
  for (const Json& c : *components)
    if (c.is_object() && c.value("type", "") == type) return true;
  return false;
}

std::string HandlerGuid(const Json& object) {
  for (const Json& c : object.value("components", Json::array()))
    if (c.is_object() && c.value("type", "") == "SceneSaveHandler") return c.value("guid", "");
  return {};
}

// The guid of the save handler nearest above (or on) the object holding the tutorial.
std::string TutorialHandler(const Json& objects, const std::string& inherited) {
  if (!objects.is_array()) return {};
  for (const Json& object : objects) {
    if (!object.is_object()) continue;
    std::string handler = HandlerGuid(object);
    if (handler.empty()) handler = inherited;
    if (HasComponent(object, "TutorialController")) return handler;
    // Empty means no tutorial below, or one without a handler; either way the next sibling is
    // tried.
    if (auto found = TutorialHandler(object.value("children", Json::array()), handler); !found.empty()) return found;
  }
  return {};
}

}  // namespace

bool FirstRunMode() {
  const char* mode = std::getenv("SHELTER_BENCH_FIRST_RUN");
  // Unset, empty and exactly "0" mean off; any other text, even "false", turns the mode on.
  return mode && *mode && std::string(mode) != "0";
}

void SeedPastTutorial(const std::string& scenePath, const std::string& dataDir) {
  std::filesystem::create_directories(dataDir);
  const auto save = std::filesystem::path(dataDir) / "save.txt";
  // Removed before the mode check, so a first-run folder keeps no save from an earlier run.
  std::filesystem::remove(save);
  if (FirstRunMode()) return;
  std::ifstream in(scenePath);
  std::stringstream text;
  text << in.rdbuf();
  // Parsing without exceptions turns a missing or malformed scene into a non-object, which ends in
  // the throw below.
  const Json scene = Json::parse(text.str(), nullptr, false);
  const std::string handler = scene.is_object() ? TutorialHandler(scene.value("objects", Json::array()), "") : "";
  if (handler.empty()) throw std::runtime_error(scenePath + ": no tutorial under a save handler to mark shown");
  // The save file's own form (type tags on every object), as the game writes it.
  Json root = {{"$type", "SaveHolder+SaveData, Shelter"},
               {"Data",
                {{"$type", "SaveHolder+SaveData+HandlerMap, Shelter"},
                 {handler,
                  {{"$type", "SaveHolder+SaveData+RecordMap, Shelter"},
                   {"Tutorial", {{"$type", "TutorialController+TutorialState, Shelter"}, {"IsShowed", true}}}}}}}};
  std::ofstream(save, std::ios::binary) << root.dump(2);
}

void HeroWalk::Start(Scene& scene) {
  distance_ = 0.0;
  steps_ = 0;
  const auto* hero = scene.FindObjectOfType<game::Hero>();
  hero_ = hero ? &hero->transform() : nullptr;
  if (hero_) last_ = hero_->position();
}

void HeroWalk::Step() {
  // Counted even without a hero, so the Finish that steps up to kMinFrames still ends.
  ++steps_;
  if (!hero_) return;
  const glm::vec3 now = hero_->position();
  Add(last_, now);
  last_ = now;
}

void HeroWalk::Add(const glm::vec3& from, const glm::vec3& to) {
  distance_ += static_cast<double>(glm::distance(from, to));
}

void HeroWalk::Finish(benchmark::State& state, double seconds, double minSpeed) {
  // With the default minimum of 0.5, 10 units in 4 s give 2.5 and pass, while 1 unit gives 0.25
  // and fails.
  const double speed = seconds > 0.0 ? distance_ / seconds : 0.0;
  state.counters["hero_speed"] = speed;
  if (speed < minSpeed)
    MarkFailed(state, "the hero did not walk (" + std::to_string(distance_) + " units in " + std::to_string(seconds) +
                          " s of game time): this measured a held or stuck game, not play");
}

}  // namespace shelter::bench
