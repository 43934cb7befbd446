#pragma once
// The balance report of an autoplay run: per level the time to complete it, junk
// cleared, money earned and spent, upgrades bought and the time spent walking, working
// and waiting; the resource counts over time. Written as CSV files, PNG plots (when
// gnuplot is installed) and an index.html. docs/autoplay.md.
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace shelter::app {

class BalanceReport {
 public:
  using Json = nlohmann::ordered_json;

  struct Level {
    std::string path;
    int index = 0;
    double start = 0;
    double complete = -1;  // game seconds; -1 while incomplete
    int junkCleared = 0;
    long earned = 0;
    long spent = 0;
    int upgrades = 0;
    double walking = 0;
    double working = 0;
    double waiting = 0;
    // Complete at the first look: done in an earlier session of a continued save.
    bool before = false;
  };

  // One look at the state, `dt` game seconds after the last; `walking` while the player
  // dragged towards a goal since the last look.
  void Observe(const Json& state, double dt, bool walking);

  const std::vector<Level>& levels() const { return levels_; }
  double firstMessage() const { return firstMessage_; }
  double firstReward() const { return firstReward_; }
  double endTime() const { return time_; }
  // Money (resource 0) at the first look: a continued save's, not earned in this run.
  long startingMoney() const { return startingMoney_; }

  // Writes levels.csv, resources.csv, the plots and index.html into `dir`; false with a
  // reason when it cannot.
  bool Write(const std::string& dir, std::string& error) const;
  // The per-level table as text, for the terminal.
  std::string Table() const;

 private:
  Level* Current();

  std::vector<Level> levels_;
  std::map<std::string, bool> junkActive_;
  std::map<int, long> stock_;
  int toolLevel_ = -1;
  bool working_ = false;
  double time_ = 0;
  double lastSample_ = -1;
  double firstMessage_ = -1;
  double firstReward_ = -1;
  std::vector<std::pair<double, std::map<int, long>>> samples_;
  std::vector<int> types_;
  bool looked_ = false;
  long startingMoney_ = 0;
};

}  // namespace shelter::app
