// The first-run tutorial on the bundled shelter, from a fresh data folder. The game runs in
// lockstep control in this process (on a thread of its own, the test on the other end of
// its standard input and output): the test reads the state dump, answers as a player would
// (taps on the bubble, a drag towards a place read from the dump) and runs a few frames.
// The first level is played from what the dump shows, so its junk and prices may change.
#include "support/Scenario.h"

#include "app/GameRunner.h"

#include <gtest/gtest.h>

#include <fmt/format.h>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <thread>

namespace shelter::test {
namespace {

namespace fs = std::filesystem;
// Read into plain maps: the dump is large, and the ordered kind is slow to build.
using Json = nlohmann::json;

constexpr std::string_view kWelcome = "你好！现在这个动物收容所是你的了！让我们四处看看！";
constexpr std::string_view kRestore = "以前的主人没有好好照顾这个地方！让我们恢复这里的一切！";
constexpr std::string_view kExpand = "扩大动物收容所和救援动物开放新的区域！";
constexpr std::string_view kUpgrade = "升级你的工具以更快地清理一切！";
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Frames of 100 ms, as the autoplay plays: the first level takes a few game minutes.
constexpr double kDt = 0.1;

// Lines handed from one thread to the other; a closed pipe hands out what is left, then
// nothing.
class Pipe {
 public:
  void Put(std::string line) {
    {
      const std::lock_guard lock(mutex_);
      lines_.push_back(std::move(line));
    }
    ready_.notify_one();
  }
  void Close() {
    {
      const std::lock_guard lock(mutex_);
      closed_ = true;
    }
    ready_.notify_all();
  }
  std::optional<std::string> Take() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [this] { return !lines_.empty() || closed_; });
    if (lines_.empty()) return std::nullopt;
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    return line;
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::string> lines_;
  bool closed_ = false;
};

// The game's standard input: the commands of the pipe, a line at a time.
class CommandsIn final : public std::streambuf {
 public:
  explicit CommandsIn(Pipe& pipe) : pipe_(pipe) {}

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    const std::optional<std::string> line = pipe_.Take();
    if (!line) return traits_type::eof();
    current_ = *line + "\n";
    setg(current_.data(), current_.data(), current_.data() + current_.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  Pipe& pipe_;
  std::string current_;
};

// The game's standard output: each answer line into the pipe.
class AnswersOut final : public std::streambuf {
 public:
  explicit AnswersOut(Pipe& pipe) : pipe_(pipe) {}

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (c == '\n') {
      pipe_.Put(std::move(partial_));
      partial_.clear();
    } else {
      partial_.push_back(traits_type::to_char_type(c));
    }
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const std::string_view text(s, static_cast<std::size_t>(n));
    for (std::size_t at = 0; at < text.size();) {
      const std::size_t end = text.find('\n', at);
      partial_.append(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
      if (end == std::string_view::npos) break;
      pipe_.Put(std::move(partial_));
      partial_.clear();
      at = end + 1;
    }
    return n;
  }

 private:
  Pipe& pipe_;
  std::string partial_;
};

// The text of a one-line dump with only the top-level members these tests read.
std::string Sections(const std::string& line) {
  static const std::set<std::string_view> kRead{"time",   "frame",         "hero",        "inventory",
                                                "junk",   "buildings",     "levels",      "chests",
                                                "tutorial", "worldControls", "celebrations"};
  std::size_t at = line.find('{');
  if (at == std::string::npos) return line;
  std::string out = "{";
  while (++at < line.size()) {
    const std::size_t keyStart = line.find('"', at);
    if (keyStart == std::string::npos) break;
    const std::size_t keyEnd = line.find('"', keyStart + 1);  // the dump's keys hold no escapes
    if (keyEnd == std::string::npos) break;
    // The value runs to the next comma or closing brace outside strings and brackets.
    std::size_t end = line.find(':', keyEnd) + 1;
    int depth = 0;
    for (bool inString = false; end < line.size(); ++end) {
      const char c = line[end];
      if (inString) {
        if (c == '\\') ++end;
        else if (c == '"') inString = false;
      } else if (c == '"') {
        inString = true;
      } else if (c == '{' || c == '[') {
        ++depth;
      } else if (c == '}' || c == ']') {
        if (depth-- == 0) break;
      } else if (c == ',' && depth == 0) {
        break;
      }
    }
    if (kRead.count(std::string_view(line).substr(keyStart + 1, keyEnd - keyStart - 1))) {
      if (out.size() > 1) out += ',';
      out.append(line, keyStart, end - keyStart);
    }
    at = end;
    if (end >= line.size() || line[end] == '}') break;
  }
  return out + "}";
}

// `shelter --headless --control --dt 0.05 --data-dir DIR`, run in this process. The test
// thread only talks while the game waits for a command, so the two never run at once.
class Game {
 public:
  explicit Game(const std::string& dataDir) : in_(commands_), out_(answers_) {
    oldIn_ = std::cin.rdbuf(&in_);
    oldOut_ = std::cout.rdbuf(&out_);
    app::RunOptions options;
    options.scenePath = ScenarioScene("shelter.json");
    options.dataDir = dataDir;
    options.headless = true;
    options.control = true;
    options.dt = kDt;
    options.screen = {kWidth, kHeight};
    options.seed = 1;
    thread_ = std::thread([this, options] {
      result_ = app::RunGame(options);
      answers_.Close();
    });
  }
  ~Game() { Finish(); }
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // One command, its one answer (null when the game has ended).
  Json Ask(const std::string& command) {
    commands_.Put(command);
    const std::optional<std::string> line = answers_.Take();
    if (!line) return nullptr;
    return Json::parse(*line, nullptr, false);
  }
  // The state, with only the sections these tests read: reading the whole dump costs
  // more than the frames between two looks.
  Json Dump() {
    commands_.Put("dump");
    const std::optional<std::string> line = answers_.Take();
    if (!line) return nullptr;
    return Json::parse(Sections(*line), nullptr, false);
  }
  // An input event before the next frame; false (with a failure) when the game refused it.
  bool Send(const std::string& event) {
    const Json answer = Ask(event);
    const bool ok = answer.is_object() && answer.value("ok", false);
    EXPECT_TRUE(ok) << event << " -> " << answer.dump();
    return ok;
  }
  void Step(int frames) { Ask(fmt::format("step {}", frames)); }
  // A tap on a UI element; its press and release take two frames.
  void Tap(const std::string& path) {
    if (Send("click " + path)) Step(2);
  }
  // Runs `frames` at a time until the dump satisfies `done`, for at most `seconds` of game
  // time; the last dump either way. A look at the state costs more than a few frames.
  Json StepUntil(const std::function<bool(const Json&)>& done, double seconds, int frames = 2) {
    Json state = Dump();
    const double until = state.value("time", 0.0) + seconds;
    while (state.is_object() && !done(state) && state.value("time", 0.0) < until) {
      Step(frames);
      state = Dump();
    }
    return state;
  }

  // The normal quit path, as the end of the input gives it.
  app::RunResult Finish() {
    if (thread_.joinable()) {
      commands_.Close();
      thread_.join();
      std::cin.rdbuf(oldIn_);
      std::cout.rdbuf(oldOut_);
    }
    return result_;
  }

 private:
  Pipe commands_;
  Pipe answers_;
  CommandsIn in_;
  AnswersOut out_;
  std::streambuf* oldIn_ = nullptr;
  std::streambuf* oldOut_ = nullptr;
  std::thread thread_;
  app::RunResult result_;
};

glm::vec3 Vec(const Json& v) { return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()}; }
float Flat(glm::vec3 a, glm::vec3 b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }
glm::vec3 Hero(const Json& state) { return Vec(state["hero"]["position"]); }
int StepOf(const Json& state) { return state["tutorial"]["step"].get<int>(); }
const Json& Bubble(const Json& state) { return state["tutorial"]["bubble"]; }
bool BubbleShown(const Json& state) { return Bubble(state)["active"].get<bool>(); }
std::string Text(const Json& state) { return Bubble(state)["text"].get<std::string>(); }
bool Typing(const Json& state) { return Bubble(state)["typing"].get<bool>(); }
bool Frozen(const Json& state) { return state["tutorial"]["heroFrozen"].get<bool>(); }
auto AtStep(int step) {
  return [step](const Json& s) { return StepOf(s) == step; };
}

const Json* Find(const Json& list, const std::string& path) {
  for (const auto& e : list)
    if (e.value("path", "") == path) return &e;
  return nullptr;
}

long Stock(const Json& state, int type) {
  long count = 0;
  for (const auto& item : state["inventory"])
    if (item.value("type", -1) == type) count += item.value("count", 0L);
  return count;
}

// A player on the drag stick: presses in the middle of the screen and pushes towards a
// point of the world (x to the right, z up the screen, as the autoplay steers). A dump is
// dear, so it looks again only when the hero may have got there: a leg runs as many
// frames as the distance needs, at most half a second.
class Player {
 public:
  explicit Player(Game& game) : game_(game) {}

  // One leg towards `at`; true (and the stick let go) when the hero is within `reach`, or
  // stands against something there and gets no closer.
  bool Towards(const Json& state, glm::vec3 at, float reach) {
    const glm::vec3 hero = Hero(state);
    glm::vec2 d(at.x - hero.x, at.z - hero.z);
    const float distance = glm::length(d);
    if (distance < reach) return Stand();
    const bool sameGoal = glm::distance(glm::vec2(at.x, at.z), goal_) < 0.01f;
    double leg = std::clamp((distance - reach * 0.5) / kAssumedSpeed, kDt, 1.0);
    if (!sameGoal) blocked_ = 0;
    if (pressed_ && sameGoal && !sidestepped_ && distance > lastDistance_ - 0.2f) {
      // No closer than at the last look: near the goal it stands against the goal itself
      // (a crate, the counter); further away it steps aside round what is in the way, a
      // few times to one side, then to the other.
      if (distance < reach + 1.5f) return Stand();
      const float side = (blocked_++ / 3) % 2 ? -1.f : 1.f;
      d = glm::vec2(-d.y, d.x) * side;
      leg = 0.3;
      sidestepped_ = true;
    } else {
      sidestepped_ = false;
    }
    goal_ = glm::vec2(at.x, at.z);
    lastDistance_ = distance;
    if (!pressed_) {
      game_.Send(fmt::format("pointer down {} {}", kCentre.x, kCentre.y));
      game_.Step(1);  // the stick's centre is where it was pressed
      pressed_ = true;
    }
    const glm::vec2 to = kCentre + glm::normalize(d) * kRadius;
    game_.Send(fmt::format("pointer move {} {}", to.x, to.y));
    game_.Step(static_cast<int>(std::ceil(leg / kDt)));
    return false;
  }
  bool Stand() {
    if (pressed_) {
      game_.Send(fmt::format("pointer up {} {}", kCentre.x, kCentre.y));
      game_.Step(1);
      pressed_ = false;
    }
    return true;
  }

  // Walks to `at` until `done`, for at most `seconds` of game time; the last dump.
  Json WalkUntil(glm::vec3 at, float reach, const std::function<bool(const Json&)>& done, double seconds) {
    Json state = game_.Dump();
    const double until = state.value("time", 0.0) + seconds;
    while (state.is_object() && !done(state) && state.value("time", 0.0) < until) {
      if (Towards(state, at, reach)) game_.Step(2);
      state = game_.Dump();
    }
    Stand();
    return state;
  }

 private:
  static constexpr glm::vec2 kCentre{kWidth / 2.f, kHeight / 2.f};
  static constexpr float kRadius = kHeight * 0.15f;
  // Only sizes a leg; every leg ends with a look at where the hero really is.
  static constexpr double kAssumedSpeed = 5.0;

  Game& game_;
  bool pressed_ = false;
  glm::vec2 goal_{0.f};
  float lastDistance_ = 0.f;
  int blocked_ = 0;
  bool sidestepped_ = false;
};

// Whether a point lies in the area of a level after the first.
bool InLaterLevel(const Json& state, glm::vec3 at) {
  for (const auto& level : state["levels"]) {
    const Json& bounds = level["bounds"];
    if (level["index"].get<int>() <= 1 || !bounds.is_object()) continue;
    const glm::vec3 min = Vec(bounds["min"]), max = Vec(bounds["max"]);
    if (at.x >= min.x && at.x <= max.x && at.z >= min.z && at.z <= max.z) return true;
  }
  return false;
}

// Plays the first level from what the dump shows, whatever its junk and prices: taps the
// buy button of a place it stands at, walks to a chest, to a place of the level it can pay
// for, else to the nearest of the level's junk and waits beside it while the hero works
// it. A goal that comes to nothing for a while is left alone for a while.
Json PlayLevelOne(Game& game, Player& player, const std::function<bool(const Json&)>& done, double seconds) {
  std::map<std::string, double> avoid;
  std::string goal;
  double goalState = -1;
  double goalSince = 0;
  Json state = game.Dump();
  const double until = state.value("time", 0.0) + seconds;
  while (state.is_object() && !done(state) && state.value("time", 0.0) < until) {
    const double now = state.value("time", 0.0);
    std::string button;
    for (const auto& control : state["worldControls"]) {
      const std::string path = control.value("path", "");
      if (!button.empty() || !control.value("shown", false) || !control.value("acceptsTaps", false) ||
          control.value("visibility", 0.0) < 0.95 || path.find("Shop") != std::string::npos)
        continue;
      for (const auto& b : control["buttons"])
        if (button.empty() && b.value("interactable", false)) button = b.value("path", "");
    }
    if (!button.empty()) {
      player.Stand();
      game.Tap(button);
      state = game.Dump();
      continue;
    }

    const Json* level = Find(state["levels"], "Level 1");
    if (!level) break;
    const glm::vec3 hero = Hero(state);
    const long money = Stock(state, 0);
    std::string path;
    double pathState = 0;
    glm::vec3 at(0.f);
    float reach = 1.f;
    float best = std::numeric_limits<float>::max();
    const auto consider = [&](const Json& item, float itemReach, float bias, double itemState) {
      const std::string p = item.value("path", "");
      if (const auto it = avoid.find(p); it != avoid.end() && it->second > now) return;
      const float score = Flat(hero, Vec(item["position"])) + bias;
      if (score >= best) return;
      best = score;
      path = p;
      pathState = itemState;
      at = Vec(item["position"]);
      reach = itemReach;
    };
    // A chest pays for places too; those across the river wait for later levels.
    for (const auto& chest : state["chests"])
      if (chest["active"].get<bool>() && !chest["collected"].get<bool>() && !InLaterLevel(state, Vec(chest["position"])))
        consider(chest, 0.7f, -4.f, chest.value("collectedCoins", 0));
    for (const auto& name : (*level)["places"])
      if (const Json* place = Find(state["buildings"], name); place && (*place)["available"].get<bool>() &&
                                                               !(*place)["built"].get<bool>() &&
                                                               place->value("price", 0L) <= money)
        consider(*place, 0.8f, -3.f, 0);
    for (const auto& name : (*level)["junks"])
      if (const Json* junk = Find(state["junk"], name); junk && (*junk)["active"].get<bool>() && (*junk)["hp"] > 0)
        consider(*junk, 1.1f, 0.f, (*junk)["hp"].get<double>());

    if (path.empty()) {  // coins on their way, a building rising
      player.Stand();
      game.Step(5);
    } else {
      if (path != goal || pathState != goalState) {
        goal = path;
        goalState = pathState;
        goalSince = now;
      } else if (now - goalSince > 8) {
        avoid[path] = now + 10;  // nothing comes of it from here
      }
      if (player.Towards(state, at, reach)) game.Step(10);
    }
    state = game.Dump();
  }
  player.Stand();
  return state;
}

// Holds a key for `seconds`; how far the hero moved on the ground.
float Nudge(Game& game, double seconds) {
  const glm::vec3 before = Hero(game.Dump());
  game.Send("key right down");
  game.Step(static_cast<int>(std::lround(seconds / kDt)));
  game.Send("key right up");
  game.Step(1);
  return Flat(Hero(game.Dump()), before);
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The tutorial's record in a save: null when there is none.
Json TutorialRecord(const std::string& save) {
  const Json root = Json::parse(save, nullptr, false);
  if (!root.is_object() || !root.contains("Data") || !root["Data"].is_object()) return nullptr;
  for (const auto& [guid, handler] : root["Data"].items())
    if (handler.is_object() && handler.contains("Tutorial")) return handler["Tutorial"];
  return nullptr;
}

TEST(TutorialScenarioTest, LeadsANewPlayerThroughTheFirstLevelToTheShopOnce) {
  const std::string dataDir = FreshFolder("tutorial");
  Game game(dataDir);
  Player player(game);

  // Frame 1 ends with the bubble on and the hero frozen; then the welcome is typed.
  game.Step(1);
  Json s = game.Dump();
  ASSERT_TRUE(s.is_object()) << "the game did not answer";
  ASSERT_EQ(StepOf(s), 1);
  EXPECT_TRUE(s["tutorial"]["isFirstLaunch"].get<bool>());
  EXPECT_TRUE(BubbleShown(s));
  EXPECT_EQ(Text(s), "");
  EXPECT_TRUE(Frozen(s));
  EXPECT_FALSE(s["tutorial"]["markedPlace"]["marked"].get<bool>()) << "no marker before the walk is asked for";
  const std::string bubble = Bubble(s)["path"];

  s = game.StepUntil([](const Json& d) { return !Text(d).empty(); }, 2.0);
  ASSERT_EQ(StepOf(s), 2);
  ASSERT_TRUE(Typing(s)) << Text(s);
  EXPECT_LT(Text(s).size(), kWelcome.size());
  EXPECT_EQ(std::string(kWelcome).rfind(Text(s), 0), 0u) << "typed from the start, in order: " << Text(s);
  // The first tap finishes the typing, the second goes on.
  game.Tap(bubble);
  s = game.Dump();
  EXPECT_FALSE(Typing(s));
  EXPECT_EQ(Text(s), kWelcome);
  game.Step(5);
  EXPECT_EQ(StepOf(game.Dump()), 2) << "the tap that finished the typing does not continue";
  game.Tap(bubble);
  s = game.Dump();
  ASSERT_EQ(StepOf(s), 3);
  EXPECT_TRUE(s["tutorial"]["hint"].get<bool>()) << "the arrows show the player how to walk";

  // The walk to the marked place, wherever the dump says it is.
  s = game.StepUntil(AtStep(4), 1.0);
  ASSERT_EQ(StepOf(s), 4);
  EXPECT_FALSE(BubbleShown(s));
  EXPECT_FALSE(Frozen(s));
  const Json marked = s["tutorial"]["markedPlace"];
  ASSERT_TRUE(marked.is_object());
  EXPECT_TRUE(marked["marked"].get<bool>()) << "the place to walk to is marked while the walk is asked for";
  const glm::vec3 mark = Vec(marked["position"]);
  ASSERT_GT(Flat(Hero(s), mark), 1.f) << "the marked place is a walk away";
  s = player.WalkUntil(mark, 0.2f, AtStep(5), 20.0);
  ASSERT_EQ(StepOf(s), 5) << "the hero never reached the marked place; at " << s["hero"]["position"];
  const glm::vec3 min = Vec(marked["min"]), max = Vec(marked["max"]), hero = Hero(s);
  EXPECT_TRUE(hero.x > min.x - 1.f && hero.x < max.x + 1.f && hero.z > min.z - 1.f && hero.z < max.z + 1.f)
      << "it is the marked place's own trigger that ends the walk: hero at " << s["hero"]["position"];
  EXPECT_TRUE(Frozen(s));
  EXPECT_FALSE(s["tutorial"]["hint"].get<bool>());
  EXPECT_FALSE(s["tutorial"]["markedPlace"]["marked"].get<bool>()) << "the marker goes once the place is reached";

  // The second message, read to its end before the tap; the hero stays put meanwhile.
  EXPECT_LT(Nudge(game, 0.3), 0.01f) << "frozen while a message shows";
  s = game.StepUntil([](const Json& d) { return StepOf(d) == 6 && !Typing(d); }, 3.0);
  ASSERT_EQ(StepOf(s), 6);
  EXPECT_EQ(Text(s), kRestore);
  game.Tap(bubble);
  s = game.StepUntil(AtStep(8), 1.0);
  ASSERT_EQ(StepOf(s), 8);
  EXPECT_FALSE(Frozen(s));
  EXPECT_TRUE(s["tutorial"]["trash"]["emission"].get<bool>()) << "the trash glows";

  // The player clears level 1 and buys its places; the pulse has ended by then.
  const auto levelOneDone = [](const Json& d) {
    const Json* level = Find(d["levels"], "Level 1");
    return level && (*level)["complete"].get<bool>();
  };
  s = PlayLevelOne(game, player, [&](const Json& d) { return StepOf(d) >= 9 && levelOneDone(d); }, 300.0);
  ASSERT_TRUE(levelOneDone(s)) << "level 1 unfinished at " << s["time"] << " s with " << Stock(s, 0)
                               << " to spend: " << Find(s["levels"], "Level 1")->dump();
  for (const auto& place : (*Find(s["levels"], "Level 1"))["places"])
    EXPECT_TRUE((*Find(s["buildings"], place))["built"].get<bool>()) << place;
  EXPECT_EQ(s["tutorial"]["trash"]["color"], Json::parse("[0.0, 0.0, 0.0, 1.0]")) << "the pulse ends on black";
  EXPECT_TRUE(s["tutorial"]["trash"]["emission"].get<bool>());

  // The celebration runs its course; the bridge camera, a second on it, the third message.
  s = game.StepUntil([](const Json& d) { return d["tutorial"]["bridgeCamera"].get<bool>(); }, 60.0, 8);
  ASSERT_TRUE(s["tutorial"]["bridgeCamera"].get<bool>()) << "no bridge camera by " << s["time"] << " s";
  EXPECT_EQ(StepOf(s), 10);
  EXPECT_TRUE((*Find(s["celebrations"], "Level 1/Celebration"))["complete"].get<bool>())
      << "the camera waits for the celebration";
  EXPECT_FALSE(BubbleShown(s));
  s = game.StepUntil([](const Json& d) { return StepOf(d) == 12 && !Text(d).empty(); }, 3.0);
  ASSERT_EQ(StepOf(s), 12);
  EXPECT_TRUE(s["tutorial"]["bridgeCamera"].get<bool>());
  EXPECT_TRUE(Frozen(s));
  EXPECT_TRUE(Typing(s));
  game.Tap(bubble);
  EXPECT_EQ(Text(game.Dump()), kExpand);
  game.Tap(bubble);
  s = game.Dump();
  ASSERT_EQ(StepOf(s), 13);
  EXPECT_FALSE(s["tutorial"]["bridgeCamera"].get<bool>());

  // The walk to the shop, wherever it stands, until within its radius.
  s = game.StepUntil(AtStep(14), 1.0);
  ASSERT_EQ(StepOf(s), 14);
  EXPECT_FALSE(Frozen(s));
  const glm::vec3 shop = Vec(s["tutorial"]["shopPivot"]);
  const float radius = s["tutorial"]["shopRadius"].get<float>();
  ASSERT_GT(Flat(Hero(s), shop), radius) << "the shop is a walk away";
  s = player.WalkUntil(shop, 0.5f, AtStep(15), 30.0);
  ASSERT_EQ(StepOf(s), 15) << "the hero never came near the shop; at " << s["hero"]["position"];
  EXPECT_LE(glm::distance(Hero(s), shop), radius + 0.5f);
  EXPECT_TRUE(Frozen(s));
  EXPECT_TRUE(s["tutorial"]["shopCamera"].get<bool>());
  s = game.StepUntil([](const Json& d) { return StepOf(d) == 17 && !Typing(d); }, 4.0);
  ASSERT_EQ(StepOf(s), 17);
  EXPECT_EQ(Text(s), kUpgrade);
  game.Tap(bubble);

  // The end: no bubble, no camera, the hero roams free again.
  s = game.StepUntil(AtStep(0), 1.0);
  ASSERT_EQ(StepOf(s), 0);
  EXPECT_FALSE(s["tutorial"]["running"].get<bool>());
  EXPECT_FALSE(BubbleShown(s));
  EXPECT_FALSE(s["tutorial"]["shopCamera"].get<bool>());
  EXPECT_FALSE(Frozen(s));
  EXPECT_TRUE(s["hero"]["freeRoaming"].get<bool>());
  EXPECT_GT(Nudge(game, 0.5), 1.f) << "the hero walks again";

  const app::RunResult first = game.Finish();
  ASSERT_EQ(first.exitCode, 0) << first.error;
  const Json record = TutorialRecord(ReadFile(fs::path(dataDir) / "save.txt"));
  ASSERT_TRUE(record.is_object()) << "no tutorial record in the save";
  EXPECT_EQ(record["IsShowed"], true);

  // The same data folder again: no bubble, and the hero walks at once.
  Game again(dataDir);
  again.Step(1);
  s = again.Dump();
  EXPECT_FALSE(s["tutorial"]["isFirstLaunch"].get<bool>());
  EXPECT_EQ(StepOf(s), 0);
  EXPECT_FALSE(BubbleShown(s));
  EXPECT_FALSE(s["tutorial"]["markedPlace"]["marked"].get<bool>()) << "no marker after a restart";
  EXPECT_GT(Nudge(again, 0.5), 1.f);
  s = again.Dump();
  EXPECT_FALSE(BubbleShown(s));
  EXPECT_EQ(Text(s), "");
  EXPECT_EQ(again.Finish().exitCode, 0);
}

TEST(TutorialScenarioTest, AStoredRecordDecidesWhetherTheBubbleComes) {
  const struct {
    const char* name;
    bool isShowed;
  } cases[] = {{"shown: no bubble, the hero free from the first frame", true},
               {"not shown: the sequence starts", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string save = TutorialShownSave();
    if (!c.isShowed) {
      const auto at = save.find("\"IsShowed\": true");
      ASSERT_NE(at, std::string::npos) << save;
      save.replace(at, 16, "\"IsShowed\": false");
    }
    Scenario s;
    s.dataDir = FreshFolder("tutorial-record");
    s.dataFiles["save.txt"] = save;
    const std::string firstFrame = s.dataDir + "/first.json";
    s.script = "#2 dump " + firstFrame + "\n0.2 key right down\n0.7 key right up\n";
    s.seconds = 1.0;
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.error;
    const auto& first = r.scriptDumps.at(firstFrame)["tutorial"];
    EXPECT_EQ(first["isFirstLaunch"], !c.isShowed);
    EXPECT_EQ(first["running"], !c.isShowed);
    EXPECT_EQ(first["bubble"]["active"], !c.isShowed);
    EXPECT_EQ(first["heroFrozen"], !c.isShowed);
    const float walked = r.dump["hero"]["position"][0].get<float>();
    if (c.isShowed) {
      EXPECT_GT(walked, 1.f);
      EXPECT_EQ(r.dump["tutorial"]["step"], 0);
    } else {
      EXPECT_NEAR(walked, 0.f, 0.01f) << "frozen under the bubble";
      EXPECT_EQ(r.dump["tutorial"]["step"], 2);
    }
  }
}

// The bubble sits inside the screen's safe area, on a wide screen as on a phone held
// upright with a notch, and the message wraps rather than running off the side.
TEST(TutorialScenarioTest, TheBubbleFitsTheSafeArea) {
  const struct {
    const char* name;
    int width, height;
    glm::vec4 safeArea;
  } cases[] = {
      {"landscape, the whole window", 1280, 720, {0, 0, 1280, 720}},
      {"landscape, a notch at the side", 1280, 720, {90, 30, 1100, 690}},
      {"upright phone, a notch on top", 720, 1280, {0, 60, 720, 1140}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Scenario s;
    s.tutorialShown = false;
    s.screenWidth = c.width;
    s.screenHeight = c.height;
    s.safeArea = c.safeArea;
    s.seconds = 1.5;  // shown, the welcome typed
    const ScenarioResult r = s.Run();
    ASSERT_EQ(r.exitCode, 0) << r.error;
    const auto& bubble = r.dump["tutorial"]["bubble"];
    ASSERT_EQ(bubble["text"], kWelcome);
    const glm::vec4 rect(bubble["rect"][0].get<float>(), bubble["rect"][1].get<float>(),
                         bubble["rect"][2].get<float>(), bubble["rect"][3].get<float>());
    EXPECT_GE(rect.x, c.safeArea.x) << bubble["rect"];
    EXPECT_LE(rect.x + rect.z, c.safeArea.x + c.safeArea.z) << bubble["rect"];
    EXPECT_GE(rect.y, c.safeArea.y) << bubble["rect"];
    EXPECT_GT(rect.z, 0.5f * c.safeArea.z) << "wide enough to read";
  }
}

// A save gather mid-sequence writes the record, however far the sequence got: a game that
// ends after one, by quitting or by being killed, does not lead the player again. Killed
// before any gather it does. A kill is what the data folder holds at that moment (a copy);
// the game itself then goes on and quits in its own folder.
TEST(TutorialScenarioTest, AGatherMidSequenceSkipsTheTutorialNextTime) {
  const struct {
    const char* name;
    bool walkFirst;  // to step 4, the walk to the marked place
    bool focusLost;  // a gather by the loss of focus
    bool killed;     // else the normal quit, which gathers too
    bool skipsNextTime;
  } cases[] = {
      {"quit during the walk to the mark", true, false, false, true},
      {"focus lost under the first bubble, then killed", false, true, true, true},
      {"killed under the first bubble before any gather", false, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dataDir = FreshFolder("tutorial-gather");
    std::string nextDir = dataDir;
    {
      Game game(dataDir);
      Json s = game.StepUntil(AtStep(2), 2.0);
      ASSERT_EQ(StepOf(s), 2);
      if (c.walkFirst) {
        game.Tap(Bubble(s)["path"]);  // the whole text
        game.Tap(Bubble(s)["path"]);  // on
        s = game.StepUntil(AtStep(4), 1.0);
        ASSERT_EQ(StepOf(s), 4);
      }
      if (c.focusLost) {
        game.Send("focus lost");
        game.Step(1);
        // The file is written off the main thread.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!TutorialRecord(ReadFile(fs::path(dataDir) / "save.txt")).is_object() &&
               std::chrono::steady_clock::now() < deadline)
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(TutorialRecord(ReadFile(fs::path(dataDir) / "save.txt"))["IsShowed"], true);
      }
      if (c.killed) {
        nextDir = FreshFolder("tutorial-killed");
        fs::copy(dataDir, nextDir, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
      }
      if (c.focusLost) {
        // Back in focus the store loads again; the sequence under way goes on.
        game.Send("focus gained");
        game.Step(3);
        s = game.Dump();
        EXPECT_FALSE(s["tutorial"]["isFirstLaunch"].get<bool>());
        EXPECT_EQ(StepOf(s), 2);
        EXPECT_TRUE(BubbleShown(s));
      }
      EXPECT_EQ(game.Finish().exitCode, 0);
    }
    Game next(nextDir);
    next.Step(2);
    const Json s = next.Dump();
    EXPECT_EQ(s["tutorial"]["isFirstLaunch"], !c.skipsNextTime);
    EXPECT_EQ(BubbleShown(s), !c.skipsNextTime);
    EXPECT_EQ(Frozen(s), !c.skipsNextTime);
  }
}

}  // namespace
}  // namespace shelter::test
