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
    // Standing at each junk cleared in the level: the longest and the sum.
    double standingMax = 0;
    double standingSum = 0;
  };
  // An upgrade or a purchase, for the marks on the money curve.
  struct Event {
    double time = 0;
    std::string kind;  // "upgrade", "purchase"
    std::string what;  // "tools level 3", a place's path
    int type = 0;      // the resource paid
    long count = 0;    // that resource's count after paying
  };

  // One look at the state, `dt` game seconds after the last; `walking` while the player
  // dragged towards a goal since the last look.
  void Observe(const Json& state, double dt, bool walking);

  const std::vector<Level>& levels() const { return levels_; }
  const std::vector<Event>& events() const { return events_; }
  // Mean standing per junk cleared in a level (0 without any).
  static double StandingMean(const Level& level);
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
  // Standing time to the junk worked since the last look, events of what was paid for.
  void ObserveStanding(const Json& state, double dt, Level* level);
  void ObserveEvents(const Json& state, const std::map<int, long>& before, const std::map<int, long>& after);
  // The report's parts beyond the level table: the resource names, the events, standing.
  std::string ResourceTitle(int type) const;
  std::vector<std::vector<std::string>> EventRows() const;
  std::string StandingHtml() const;

  std::vector<Level> levels_;
  std::map<std::string, bool> junkActive_;
  std::map<std::string, double> junkHp_;
  std::map<std::string, double> standing_;
  std::map<std::string, bool> placeBuilt_;
  std::vector<Event> events_;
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
