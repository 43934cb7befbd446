#pragma once
// Plays the shelter as a player would: it reads the state dump to choose a goal (the
// tutorial's bubble, a chest, a place it can pay for, the shop, the nearest junk) and
// answers with what a player has, a drag towards the goal, releasing it to work, and taps
// on the controls on screen. It never touches the game itself. docs/autoplay.md.
#include "app/InputScript.h"
#include "app/autoplay/BalanceReport.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace shelter::app {

class Autoplay {
 public:
  using Json = nlohmann::ordered_json;

  // `noUpgrades`: it never buys a tool upgrade, to show what the upgrades are worth.
  explicit Autoplay(glm::vec2 screen, bool noUpgrades = false)
      : centre_(screen * 0.5f), dragRadius_(std::min(screen.x, screen.y) * 0.15f), noUpgrades_(noUpgrades) {}

  // The sections of the state dump it reads.
  static const std::vector<std::string_view>& Sections();

  // The player's input before the next frame, from the state as it is now.
  void Decide(const Json& state, std::vector<ScriptEvent>& out);

  // Every level is complete.
  bool finished() const { return finished_; }
  // Nothing moved on for too long; `reason` says where.
  bool stuck() const { return stuck_; }
  const std::string& reason() const { return reason_; }
  // 0 to 1: the levels' progress.
  double progress() const { return progress_; }
  // The game time of its next look at the state: later than the next tenth of a second
  // while the hero works a junk and there is nothing to decide.
  double nextLook() const { return nextLook_; }
  const BalanceReport& report() const { return report_; }

 private:
  struct Goal {
    std::string kind;  // "chest", "place", "shop", "junk"
    std::string path;
    glm::vec3 position{0.f};
    float reach = 1.f;
  };

  bool ClickControls(const Json& state, std::vector<ScriptEvent>& out);
  bool ChooseGoal(const Json& state, Goal& goal) const;
  void Walk(glm::vec3 hero, const Goal& goal, std::vector<ScriptEvent>& out);
  // The next bridge to cross on the way from `hero` to `goal` in another level's area.
  std::optional<glm::vec3> Crossing(const Json& state, glm::vec3 hero, glm::vec3 goal) const;
  void Release(std::vector<ScriptEvent>& out);
  void Click(const std::string& path, std::vector<ScriptEvent>& out);
  // Every shop of the dump (each paid in its own resource).
  static std::vector<const Json*> Shops(const Json& state);
  bool WantsUpgrade(const Json& state, const Json& shop) const;
  std::string Signature(const Json& state) const;

  glm::vec2 centre_;
  float dragRadius_;
  bool noUpgrades_ = false;
  bool dragging_ = false;
  double time_ = 0;
  double nextLook_ = 0;
  // Metres a game second while dragging (the fastest seen), and where the hero stood.
  float speed_ = 3.f;
  glm::vec3 lastLook_{0.f};
  // The point it walks to now: the goal, or a bridge on the way.
  glm::vec3 stepTarget_{0.f};
  double lastClick_ = -10;
  // Goals it could not reach lately, until when they are left alone.
  std::map<std::string, double> avoid_;
  std::string goalPath_;
  double goalSince_ = 0;
  float reachScale_ = 1.f;
  glm::vec3 lastHero_{0.f};
  double lastMoveCheck_ = 0;
  float lastDistance_ = 0;
  std::string signature_;
  double lastProgress_ = 0;
  double progress_ = 0;
  bool finished_ = false;
  bool stuck_ = false;
  std::string reason_;
  BalanceReport report_;
};

}  // namespace shelter::app
