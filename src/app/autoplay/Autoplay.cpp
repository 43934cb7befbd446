#include "app/autoplay/Autoplay.h"

#include <glm/geometric.hpp>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace shelter::app {
namespace {

// With nothing changing for this long (game seconds), the run is stuck.
constexpr double kStuckAfter = 90;
// A goal it walks towards without getting anywhere is left alone this long.
constexpr double kAvoidFor = 20;
// Standing at a goal this long with nothing happening: step closer.
constexpr double kCloserAfter = 2;
// While the hero works, it looks again this long before the work should be done, and at
// the latest after kLongestLook.
constexpr double kLookBeforeDone = 0.3;
constexpr double kLongestLook = 8;
// Walking with more than kFarWalk metres to go, it looks again after kFarWalkLook.
constexpr float kFarWalk = 2.f;
constexpr double kFarWalkLook = 0.2;
// A bridge on the way counts as passed within kOnCrossing metres; walked to within kCrossingReach.
constexpr float kOnCrossing = 1.5f;
constexpr float kCrossingReach = 0.5f;

glm::vec3 Position(const nlohmann::ordered_json& v) {
  if (!v.is_array() || v.size() < 3) return glm::vec3(0.f);
  return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
}

float Flat(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

long Stock(const nlohmann::ordered_json& state, int type) {
  long count = 0;
  for (const auto& item : state["inventory"])
    if (item.value("type", -1) == type) count += item.value("count", 0L);
  return count;
}

// Whether a point lies in the area of a level beyond the one being played (the first level
// not complete): out of reach until the bridges there are built.
bool InLaterLevel(const nlohmann::ordered_json& state, glm::vec3 at) {
  int current = std::numeric_limits<int>::max();
  for (const auto& level : state["levels"])
    if (!level.value("complete", false)) current = std::min(current, level.value("index", 0));
  for (const auto& level : state["levels"]) {
    if (level.value("complete", false) || level.value("index", 0) <= current) continue;
    const auto& bounds = level["bounds"];
    if (!bounds.is_object()) continue;
    const glm::vec3 min = Position(bounds["min"]), max = Position(bounds["max"]);
    if (at.x >= min.x && at.x <= max.x && at.z >= min.z && at.z <= max.z) return true;
  }
  return false;
}

// The level being played: the lowest index of the levels not complete.
int CurrentLevel(const nlohmann::ordered_json& state) {
  int current = std::numeric_limits<int>::max();
  for (const auto& level : state["levels"])
    if (!level.value("complete", false)) current = std::min(current, level.value("index", 0));
  return current;
}

// The level a point belongs to: the one whose area holds it, else (a bridge between two
// areas) the one whose area is nearest, the earlier on a tie; 0 with no areas.
int OwnerLevel(const nlohmann::ordered_json& state, glm::vec3 at) {
  int owner = 0;
  float nearest = std::numeric_limits<float>::max();
  for (const auto& level : state["levels"]) {
    const auto& bounds = level["bounds"];
    if (!bounds.is_object()) continue;
    const glm::vec3 min = Position(bounds["min"]), max = Position(bounds["max"]);
    const float dx = std::max({min.x - at.x, 0.f, at.x - max.x});
    const float dz = std::max({min.z - at.z, 0.f, at.z - max.z});
    const float distance = std::sqrt(dx * dx + dz * dz);
    const int index = level.value("index", 0);
    if (distance < nearest - 1e-4f || (std::abs(distance - nearest) <= 1e-4f && index < owner)) {
      nearest = distance;
      owner = index;
    }
  }
  return owner;
}

// Whether a point lies inside some level's area.
bool Inside(const nlohmann::ordered_json& state, glm::vec3 at) {
  for (const auto& level : state["levels"]) {
    const auto& bounds = level["bounds"];
    if (!bounds.is_object()) continue;
    const glm::vec3 min = Position(bounds["min"]), max = Position(bounds["max"]);
    if (at.x >= min.x && at.x <= max.x && at.z >= min.z && at.z <= max.z) return true;
  }
  return false;
}

// Whether a goal's area can be walked to from the hero's: the same area, or a built crossing
// (a place outside every area, nearest to the area it leads from) on the way. A goal past
// a bridge still unbuilt is out of reach: walking at it ends at the river bank, and the
// bridge's place, which is in reach, has to come first.
bool Reachable(const nlohmann::ordered_json& state, glm::vec3 hero, glm::vec3 goal) {
  const int from = OwnerLevel(state, hero);
  const int to = OwnerLevel(state, goal);
  if (from == to || from == 0 || to == 0) return true;
  const int owner = to > from ? from : from - 1;
  for (const auto& place : state["buildings"]) {
    if (!place.value("built", false)) continue;
    const glm::vec3 at = Position(place["position"]);
    if (!Inside(state, at) && OwnerLevel(state, at) == owner) return true;
  }
  return false;
}

// The damage per second against a junk at tool level `level`: its best tool's, from the
// tools table the hero carries (level clamped to the table, as the game does).
double JunkDps(const nlohmann::ordered_json& tools, const nlohmann::ordered_json& junk, int level) {
  double best = 0;
  if (!tools.is_object()) return best;
  for (const auto& name : junk["tools"]) {
    if (!name.is_string() || !tools.contains(name.get<std::string>())) continue;
    const auto& levels = tools[name.get<std::string>()];
    if (!levels.is_array() || levels.empty()) continue;
    const auto at = static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(levels.size()) - 1));
    best = std::max(best, levels[at].get<double>());
  }
  return best;
}

// A junk that lists its tools and lists none.
bool NoTool(const nlohmann::ordered_json& junk) {
  const auto tools = junk.find("tools");
  return tools != junk.end() && tools->is_array() && tools->empty();
}

ScriptEvent Event(ScriptEvent::Kind kind) {
  ScriptEvent e;
  e.kind = kind;
  return e;
}

}  // namespace

const std::vector<std::string_view>& Autoplay::Sections() {
  static const std::vector<std::string_view> sections{"time",   "hero",     "inventory", "toolLevel",
                                                      "junk",   "buildings", "levels",    "chests",
                                                      "tutorial", "worldControls", "shop", "shops"};
  return sections;
}

void Autoplay::Release(std::vector<ScriptEvent>& out) {
  if (!dragging_) return;
  ScriptEvent up = Event(ScriptEvent::Kind::PointerUp);
  up.point = centre_;
  out.push_back(up);
  dragging_ = false;
}

void Autoplay::Click(const std::string& path, std::vector<ScriptEvent>& out) {
  ScriptEvent click = Event(ScriptEvent::Kind::Click);
  click.text = path;
  out.push_back(std::move(click));
  lastClick_ = time_;
}

std::vector<const Autoplay::Json*> Autoplay::Shops(const Json& state) {
  // A state without the list (an older dump) has the first shop alone.
  std::vector<const Json*> shops;
  if (const auto list = state.find("shops"); list != state.end() && list->is_array())
    for (const auto& shop : *list) shops.push_back(&shop);
  else if (const auto first = state.find("shop"); first != state.end() && first->is_object())
    shops.push_back(&*first);
  return shops;
}

bool Autoplay::WantsUpgrade(const Json& state, const Json& shop) const {
  // An upgrade pays off when the current level's remaining work with the better tools,
  // plus the walk to the shop and back, takes less than the remaining work without it,
  // and the level still pays for its places after the price: money left after the upgrade
  // and what the level's remaining junk and chests will pay must cover its unbuilt places
  // (its bridge onward included). Otherwise the price would have to be earned again where
  // there is nothing left to earn it from.
  if (noUpgrades_ || !shop.is_object() || !shop.value("affordable", false)) return false;
  const int current = CurrentLevel(state);
  const Json* level = nullptr;
  for (const auto& l : state["levels"])
    if (l.value("index", 0) == current) level = &l;
  if (!level) return false;
  const int tools = state["toolLevel"].is_number() ? state["toolLevel"].get<int>() : 0;
  const Json& table = state["hero"]["tools"];
  const int type = shop.value("priceType", 0);
  long budget = Stock(state, type) - shop.value("price", 0L);
  double before = 0;
  double after = 0;
  for (const auto& junk : state["junk"]) {
    if (!junk.value("active", false) || junk.value("hp", 0.0) <= 0) continue;
    const std::string path = junk.value("path", "");
    const auto& listed = (*level)["junks"];
    if (std::find(listed.begin(), listed.end(), path) == listed.end()) continue;
    const double now = JunkDps(table, junk, tools);
    const double next = JunkDps(table, junk, tools + 1);
    if (now > 0 && next > 0) {
      before += junk.value("hp", 0.0) / now;
      after += junk.value("hp", 0.0) / next;
    }
    const Json& reward = junk["reward"];
    if (reward.is_object() && reward.value("type", -1) == type) budget += reward.value("count", 0L);
  }
  for (const auto& chest : state["chests"])
    if (chest.value("active", false) && !chest.value("collected", false) && chest.value("rewardType", -1) == type &&
        OwnerLevel(state, Position(chest["position"])) == current)
      budget += chest.value("rewardCount", 0L);
  // Places are paid in resource type 0; a choice costs nothing. A place of a level
  // already complete (the bridge into this one) is paid before anything here is earned:
  // from the money at hand.
  long atHand = Stock(state, type) - shop.value("price", 0L);
  if (type == 0)
    for (const auto& place : state["buildings"]) {
      if (place.value("kind", "") != "single" || place.value("built", false)) continue;
      const int owner = OwnerLevel(state, Position(place["position"]));
      if (owner > current) continue;
      budget -= place.value("price", 0L);
      if (owner < current) atHand -= place.value("price", 0L);
    }
  if (budget < 0 || atHand < 0) return false;
  const double walk = 2 * Flat(Position(state["hero"]["position"]), Position(shop["position"])) / speed_;
  return after + walk < before;
}

// Taps a control on screen that it wants: the tutorial's bubble, a place's buy button or
// a choice, the shop's upgrade when it pays off.
bool Autoplay::ClickControls(const Json& state, std::vector<ScriptEvent>& out) {
  if (time_ - lastClick_ < 0.4) return false;
  const Json& bubble = state["tutorial"]["bubble"];
  if (bubble.is_object() && bubble.value("active", false) && !bubble.value("typing", false)) {
    Release(out);
    Click(bubble.value("path", ""), out);
    return true;
  }
  for (const auto& control : state["worldControls"]) {
    if (!control.value("shown", false) || !control.value("acceptsTaps", false) || control.value("visibility", 0.0) < 0.95)
      continue;
    const std::string path = control.value("path", "");
    // A shop's control: tapped only when that shop's upgrade pays off.
    const Json* shop = nullptr;
    for (const Json* s : Shops(state))
      if (const auto live = s->find("control"); live != s->end() && live->is_object() && live->value("path", "") == path)
        shop = s;
    if (!shop && path.find("Shop") != std::string::npos && !Shops(state).empty()) shop = Shops(state).front();
    if (shop && !WantsUpgrade(state, *shop)) continue;
    for (const auto& button : control["buttons"]) {
      if (!button.value("interactable", false)) continue;
      Release(out);
      Click(button.value("path", ""), out);
      return true;
    }
  }
  return false;
}

bool Autoplay::ChooseGoal(const Json& state, Goal& goal) const {
  const glm::vec3 hero = Position(state["hero"]["position"]);
  const long money = Stock(state, 0);
  float best = std::numeric_limits<float>::max();
  const auto consider = [&](const std::string& kind, const std::string& path, glm::vec3 at, float reach, float bias) {
    if (const auto it = avoid_.find(path); it != avoid_.end() && it->second > time_) return;
    if (InLaterLevel(state, at) || !Reachable(state, hero, at)) return;
    const float score = Flat(hero, at) + bias;
    if (score >= best) return;
    best = score;
    goal = Goal{kind, path, at, reach};
  };
  for (const auto& chest : state["chests"])
    if (chest.value("active", false) && !chest.value("collected", false))
      consider("chest", chest.value("path", ""), Position(chest["position"]), 0.7f, -4.f);
  for (const auto& place : state["buildings"]) {
    if (!place.value("available", false) || place.value("built", false)) continue;
    if (place.value("kind", "") == "single" && place.value("price", 0L) > money) continue;
    consider("place", place.value("path", ""), Position(place["position"]), 0.8f, -3.f);
  }
  // An upgrade that pays off pays off the walk too: the shop comes before everything else.
  for (const Json* shop : Shops(state))
    if (WantsUpgrade(state, *shop))
      consider("shop", shop->value("path", ""), Position((*shop)["position"]), 0.8f, -1e4f);
  // A junk that no tool cleans (its tools panel shows none lit) is left where it lies.
  for (const auto& junk : state["junk"])
    if (junk.value("active", false) && junk.value("hp", 0.0) > 0 && !NoTool(junk))
      consider("junk", junk.value("path", ""), Position(junk["position"]), 1.1f, 0.f);
  return best < std::numeric_limits<float>::max();
}

std::optional<glm::vec3> Autoplay::Crossing(const Json& state, glm::vec3 hero, glm::vec3 goal) const {
  const int from = OwnerLevel(state, hero);
  const int to = OwnerLevel(state, goal);
  if (from == to || from == 0 || to == 0) return std::nullopt;
  // The crossing from level a to the next is a built place outside every level's area
  // whose nearest area is a's (a bridge lies between the two).
  const int owner = to > from ? from : from - 1;
  std::optional<glm::vec3> best;
  float nearest = std::numeric_limits<float>::max();
  for (const auto& place : state["buildings"]) {
    if (!place.value("built", false)) continue;
    const glm::vec3 at = Position(place["position"]);
    if (Inside(state, at) || OwnerLevel(state, at) != owner) continue;
    if (const float d = Flat(hero, at); d < nearest) {
      nearest = d;
      best = at;
    }
  }
  // Standing on it already: on to the goal.
  if (best && nearest < kOnCrossing) return std::nullopt;
  return best;
}

void Autoplay::Walk(glm::vec3 hero, const Goal& goal, std::vector<ScriptEvent>& out) {
  const glm::vec2 d(goal.position.x - hero.x, goal.position.z - hero.z);
  const float length = glm::length(d);
  if (length < goal.reach * reachScale_) {
    Release(out);
    return;
  }
  const glm::vec2 towards = centre_ + d / length * dragRadius_;
  if (!dragging_) {
    ScriptEvent down = Event(ScriptEvent::Kind::PointerDown);
    down.point = centre_;
    out.push_back(down);
    dragging_ = true;
    return;  // the drag's centre is where it was pressed; steer from the next frame
  }
  ScriptEvent move = Event(ScriptEvent::Kind::PointerMove);
  move.point = towards;
  out.push_back(move);
  // Far from the goal the way on does not change between two looks.
  if (length - goal.reach * reachScale_ > kFarWalk) nextLook_ = time_ + kFarWalkLook;
}

std::string Autoplay::Signature(const Json& state) const {
  // What moves on when anything happens: money, the tool level, the junk's health, the
  // places, the chests, the levels' progress and the tutorial.
  double hp = 0;
  int junk = 0;
  for (const auto& j : state["junk"]) {
    hp += j.value("hp", 0.0);
    junk += j.value("active", false);
  }
  int built = 0;
  int available = 0;
  for (const auto& place : state["buildings"]) {
    built += place.value("built", false);
    available += place.value("available", false);
  }
  int collected = 0;
  int collecting = 0;
  long coins = 0;
  for (const auto& chest : state["chests"]) {
    collected += chest.value("collected", false);
    collecting += chest.value("collecting", false);
    coins += chest.value("collectedCoins", 0L);
  }
  double progress = 0;
  int complete = 0;
  for (const auto& level : state["levels"]) {
    progress += level.value("progress", 0.0);
    complete += level.value("complete", false);
  }
  return fmt::format("{}|{}|{:.4f}|{}|{}|{}|{}|{}|{}|{:.4f}|{}|{}", state["inventory"].dump(), state["toolLevel"].dump(), hp,
                     junk, built, available, collected, collecting, coins, progress, complete, state["tutorial"].dump());
}

void Autoplay::Decide(const Json& state, std::vector<ScriptEvent>& out) {
  const double now = state.value("time", 0.0);
  const double dt = now - time_;
  time_ = now;
  nextLook_ = now;
  report_.Observe(state, dt, dragging_);
  const glm::vec3 hero = Position(state["hero"]["position"]);
  // The walking speed, as seen while dragging: for the walk to the shop.
  if (dragging_ && dt > 0) speed_ = std::clamp(std::max(speed_, Flat(hero, lastLook_) / static_cast<float>(dt)), 0.5f, 10.f);
  lastLook_ = hero;

  const Json& levels = state["levels"];
  double progress = 0;
  bool all = !levels.empty();
  for (const auto& level : levels) {
    progress += level.value("complete", false) ? 1.0 : std::clamp(level.value("progress", 0.0), 0.0, 1.0);
    all = all && level.value("complete", false);
  }
  progress_ = levels.empty() ? 0 : progress / static_cast<double>(levels.size());
  if (all) {
    Release(out);
    finished_ = true;
    return;
  }

  if (std::string signature = Signature(state); signature != signature_) {
    signature_ = std::move(signature);
    lastProgress_ = now;
  } else if (now - lastProgress_ > kStuckAfter) {
    stuck_ = true;
    const Json& at = state["hero"]["position"];
    std::string level = "none";
    for (const auto& l : levels)
      if (!l.value("complete", false)) {
        level = fmt::format("{} ({:.0f}%)", l.value("path", ""), 100 * l.value("progress", 0.0));
        break;
      }
    reason_ = fmt::format("nothing changed for {:.0f} s at {:.1f} s of game time; level {}, hero at {}, goal \"{}\"",
                          kStuckAfter, now, level, at.dump(), goalPath_.empty() ? "none" : goalPath_);
    return;
  }

  if (ClickControls(state, out)) return;

  Goal goal;
  if (!ChooseGoal(state, goal)) {
    Release(out);
    goalPath_.clear();
    return;
  }
  if (goal.path != goalPath_) {
    goalPath_ = goal.path;
    goalSince_ = now;
    reachScale_ = 1.f;
    lastHero_ = hero;
    lastMoveCheck_ = now;
    lastDistance_ = Flat(hero, goal.position) + 1.f;
  }
  // A goal in another level's area is reached over the bridges between: the next one on
  // the way is walked to first.
  Goal step = goal;
  if (const auto crossing = Crossing(state, hero, goal.position)) {
    step.position = *crossing;
    step.reach = kCrossingReach;
  }
  if (Flat(step.position, stepTarget_) > 0.01f) {
    stepTarget_ = step.position;
    lastMoveCheck_ = now;
    lastDistance_ = Flat(hero, step.position) + 1.f;
  }
  const bool arrived = step.position == goal.position && Flat(hero, goal.position) < goal.reach * reachScale_;
  if (arrived) {
    // Standing there without anything happening: go closer, then give up on it for a while.
    if (now - lastProgress_ > kCloserAfter && now - goalSince_ > kCloserAfter) {
      reachScale_ *= 0.5f;
      goalSince_ = now;
      if (reachScale_ < 0.1f) avoid_[goal.path] = now + kAvoidFor;
    }
  } else if (now - lastMoveCheck_ >= 1.0) {
    // Walking without getting anywhere (a wall, a locked area): pick another goal.
    const float distance = Flat(hero, step.position);
    if (distance > lastDistance_ - 0.3f) {
      // Against something near the goal (a long fallen tree, a fence): stand and see
      // whether the work starts from here; further away, try another goal.
      if (distance < 3.f && reachScale_ <= 1.f && step.position == goal.position)
        reachScale_ = (distance + 0.2f) / goal.reach;
      else avoid_[goal.path] = now + kAvoidFor;
    }
    lastDistance_ = distance;
    lastHero_ = hero;
    lastMoveCheck_ = now;
  }
  Walk(hero, step, out);
  // Working a junk, standing still: nothing to decide until the work should be done, so
  // look again shortly before that (the runner skips the looks in between).
  if (!dragging_ && goal.kind == "junk" && state["hero"].is_object() && !state["hero"]["activeTool"].is_null()) {
    for (const auto& junk : state["junk"]) {
      if (junk.value("path", "") != goal.path) continue;
      const double dps = JunkDps(state["hero"]["tools"], junk, state["toolLevel"].is_number() ? state["toolLevel"].get<int>() : 0);
      if (dps > 0) nextLook_ = now + std::clamp(junk.value("hp", 0.0) / dps - kLookBeforeDone, 0.0, kLongestLook);
    }
  }
}

}  // namespace shelter::app
