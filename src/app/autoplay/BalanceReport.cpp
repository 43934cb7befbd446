/*
 * Turns successive state dumps into a record of a run, then into text, CSV files, plots and an
 * HTML page. Observe() compares a dump with what was kept from the look before (stock, tool level,
 * junk health, built places) and books the differences on the level being played, so looks must
 * come in time order and kept values are replaced after the comparison. The first look sets the
 * baseline, so a continued save's progress is not booked as new. Write() puts the CSV files down
 * first, because gnuplot reads them, and the page last, because it depends on whether the plots
 * came out.
 */
#include "app/autoplay/BalanceReport.h"

#include "game/hud/ResourceNames.h"

#include <csv.h>
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// posix_spawn takes the environment as an argument, and POSIX leaves declaring environ to the
// program.
extern char** environ;

namespace shelter::app {
namespace {

// Resource counts are sampled once a second of game time.
constexpr double kSampleEvery = 1.0;

bool WriteFile(const std::filesystem::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Flushed before the stream is tested, so an error that shows up when the buffer is written
  // counts too. A file that could not be opened leaves the stream failed from the start.
  out.flush();
  return static_cast<bool>(out);
}

using CsvRow = std::vector<std::string>;

// Rows through libcsv's writer: a field with a separator, a quote or a line break is quoted
// (a level path is the designer's text); plain fields are written as they are, so the
// files stay easy to read and diff.
bool WriteCsv(const std::filesystem::path& path, const std::vector<CsvRow>& rows) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  // After the first failure `ok &&` skips further writes, but the loops run on to the fclose at
  // the end, so no path leaks the file.
  bool ok = true;
  for (const CsvRow& row : rows) {
    for (std::size_t i = 0; i < row.size(); ++i) {
      const std::string& field = row[i];
      if (i) ok = ok && std::fputc(',', out) != EOF;
      // csv_fwrite adds the surrounding quotes and doubles inner ones: a"b becomes "a""b". It
      // returns 0 on success, unlike fwrite, which returns the count written.
      if (field.find_first_of(",\"\r\n") != std::string::npos)
        ok = ok && csv_fwrite(out, field.data(), field.size()) == 0;
      else
        ok = ok && std::fwrite(field.data(), 1, field.size(), out) == field.size();
    }
    ok = ok && std::fputc('\n', out) != EOF;
  }
  // fclose stands on the left so that it runs even when ok is already false. It also writes out
  // the buffer, so a full disk may be noticed only here.
  return std::fclose(out) == 0 && ok;
}

std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  // One pass over the input, so the & of an entity just added is not escaped again: a<b&c becomes
  // a&lt;b&amp;c.
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

// A path inside one of gnuplot's single-quoted strings, where nothing is expanded and a
// quote is written twice. A line break would end the command, so such a name gets no plots.
bool GnuplotQuoted(const std::filesystem::path& path, std::string& out) {
  // On false, out is left as it was. Otherwise it's gets written as 'it''s', surrounding quotes
  // included.
  const std::string text = path.string();
  if (text.find_first_of("\r\n") != std::string::npos) return false;
  out.assign(1, '\'');
  for (const char c : text) {
    out.push_back(c);
    if (c == '\'') out.push_back(c);
  }
  out.push_back('\'');
  return true;
}

// A text in one of gnuplot's single-quoted strings (a resource's name from the data file).
std::string GnuplotText(std::string_view text) {
  std::string out(1, '\'');
  for (const char c : text) {
    // A line break is dropped here rather than refused as in GnuplotQuoted: a title can do without
    // it, while a path without it would name another file.
    if (c == '\r' || c == '\n') continue;
    out.push_back(c);
    if (c == '\'') out.push_back(c);
  }
  out.push_back('\'');
  return out;
}

// The program as the shell's `command -v` finds it: the first executable of that name on PATH.
std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  // With PATH unset, the two usual system directories are searched.
  std::string_view dirs = path ? path : "/usr/bin:/bin";
  while (true) {
    // For the last entry find gives npos, and substr then takes the rest of the list. An empty
    // entry stands for the current directory, as in the shell: "/a::/b" tries /a, then ".", then
    // /b.
    const std::size_t colon = dirs.find(':');
    const std::string dir(dirs.substr(0, colon));
    const std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    // Tested after the candidate, so the last entry is tried before giving up. The empty result
    // means not found.
    if (colon == std::string_view::npos) return {};
    dirs.remove_prefix(colon + 1);
  }
}

// Runs the program with these arguments and no shell between, its output dropped; true
// when it exits with 0.
bool RunQuietly(const std::string& program, std::vector<std::string> args) {
  // argv holds bare pointers into program and args, so neither may change until the spawn is done.
  // args is taken by value because argv needs writable characters. By convention the first entry
  // is the program itself, and the list must end in a null pointer.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard input comes from /dev/null as well, so the child reads end of file instead of waiting
  // for someone to type.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns the error number itself. Without a child there is nothing to wait for.
  if (spawned != 0) return false;
  int status = 0;
  // A signal can interrupt the wait while the child still runs, so EINTR means wait again. Waiting
  // also keeps the finished child from staying behind as a zombie.
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return false;
  // A child ended by a signal has no exit code and counts as failed.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// "first message at 3.2 s", or "no first message" for a run that never saw one (a
// continued save, whose tutorial was done before).
std::string Moment(std::string_view what, double at) {
  return at < 0 ? fmt::format("no {}", what) : fmt::format("{} at {:.1f} s", what, at);
}

}  // namespace

// A negative `complete` marks a level not finished yet. levels_ is kept in index order, so the
// first such level is the one being played. Once all are finished the last one takes whatever is
// still booked; with no levels known the result is null, which callers must check.
BalanceReport::Level* BalanceReport::Current() {
  for (Level& level : levels_)
    if (level.complete < 0) return &level;
  return levels_.empty() ? nullptr : &levels_.back();
}

// `dt` is the game time since the previous look and `walking` tells whether the drag was held
// during it. The steps below depend on their order: several compare the dump with fields that a
// later step overwrites.
void BalanceReport::Observe(const Json& state, double dt, bool walking) {
  time_ = state.value("time", 0.0);
  // Levels in index order; a level starts when the one before it completes.
  for (const auto& l : state["levels"]) {
    const std::string path = l.value("path", "");
    auto it = std::find_if(levels_.begin(), levels_.end(), [&](const Level& x) { return x.path == path; });
    if (it == levels_.end()) {
      levels_.push_back(Level{path, l.value("index", 0)});
      // Adding and sorting move the elements, so this has to be finished before Current() hands
      // out a pointer into levels_.
      std::sort(levels_.begin(), levels_.end(), [](const Level& a, const Level& b) { return a.index < b.index; });
    }
  }
  // The time since the last look went to what the hero was doing then: the drag held
  // since, or the work seen at that look (looks are sparse while the hero works).
  Level* level = Current();
  // working_ still holds the previous look's value here. With the drag held the time is walking,
  // even if a tool was active at that look.
  if (level) (walking ? level->walking : working_ ? level->working : level->waiting) += dt;
  ObserveStanding(state, !walking && working_ ? dt : 0.0, level);
  // Replaced only now, after both uses above, and kept for the interval that ends at the next
  // look.
  working_ = state["hero"].is_object() && !state["hero"]["activeTool"].is_null();
  for (const auto& j : state["junk"]) {
    const std::string path = j.value("path", "");
    const bool active = j.value("active", false) && j.value("hp", 0.0) > 0;
    // A junk seen for the first time is only noted, so one already cleared in a continued save
    // does not count. The count goes up when a junk known as active is found inactive or without
    // health.
    auto [it, added] = junkActive_.try_emplace(path, active);
    if (!added && it->second && !active && level) ++level->junkCleared;
    it->second = active;
  }
  // Several inventory entries of one type are added up.
  std::map<int, long> stock;
  for (const auto& item : state["inventory"]) stock[item.value("type", 0)] += item.value("count", 0L);
  // The first look finds what a continued save brought along: its money is no earning of
  // any level, and levels already complete were done before this run.
  if (!looked_) {
    looked_ = true;
    // With the old stock equal to the new one, the differences further down come out as zero on
    // this first look.
    stock_ = stock;
    // contains() is asked first because stock[0] would insert an entry for type 0, and the loop
    // below would then list a resource the run does not have.
    startingMoney_ = stock.contains(0) ? stock[0] : 0;
    for (const auto& [type, count] : stock)
      if (std::find(types_.begin(), types_.end(), type) == types_.end()) types_.push_back(type);
    for (const auto& l : state["levels"])
      for (Level& x : levels_)
        if (x.path == l.value("path", "") && l.value("complete", false)) {
          x.before = true;
          // Equal start and end give the level a duration of zero.
          x.start = x.complete = time_;
        }
    // A provisional start for the levels still ahead; it is replaced when the level before
    // completes.
    for (Level& x : levels_)
      if (!x.before) x.start = time_;
    // The pointer was taken before the finished levels were marked, so it may point at one of
    // them; the level really being played is looked up again.
    level = Current();
  }
  long before = 0;
  long after = 0;
  for (const auto& [type, count] : stock) {
    if (std::find(types_.begin(), types_.end(), type) == types_.end()) types_.push_back(type);
    const long delta = count - (stock_.contains(type) ? stock_[type] : 0);
    // Booked as the net change between two looks: from 50 to 80 adds 30 to earned, from 80 to 20
    // adds 60 to spent. Only resource type 0 counts as money.
    if (type == 0 && level) (delta > 0 ? level->earned : level->spent) += delta > 0 ? delta : -delta;
    after += count;
  }
  for (const auto& [type, count] : stock_) before += count;
  // The totals run over all resource types, so the first reward is the first look at which the sum
  // has grown, whatever was gained.
  if (after > before && firstReward_ < 0) firstReward_ = time_;
  // Must run before stock_ and toolLevel_ are updated below, since it finds payments and upgrades
  // by comparing them with the new state.
  ObserveEvents(state, stock_, stock);
  stock_ = std::move(stock);
  if (state["toolLevel"].is_number()) {
    const int tool = state["toolLevel"].get<int>();
    // A negative toolLevel_ means no level has been seen yet, so the level a run starts with is
    // not counted as bought. A jump of two levels counts as two upgrades.
    if (toolLevel_ >= 0 && tool > toolLevel_ && level) level->upgrades += tool - toolLevel_;
    toolLevel_ = tool;
  }
  const Json& bubble = state["tutorial"]["bubble"];
  if (firstMessage_ < 0 && bubble.is_object() && bubble.value("active", false)) firstMessage_ = time_;
  // Completions after the resources moved, so the paying that completes a level counts in it.
  for (const auto& l : state["levels"])
    for (Level& x : levels_)
      if (x.path == l.value("path", "") && x.complete < 0 && l.value("complete", false)) {
        x.complete = time_;
        // The first level in index order that is still open starts now. When several complete in
        // one look, a level can start and end at the same time and lasts zero seconds.
        auto next = std::find_if(levels_.begin(), levels_.end(), [](const Level& y) { return y.complete < 0; });
        if (next != levels_.end()) next->start = time_;
      }
  // The small tolerance keeps a sample whose time falls just short of a full second through
  // rounding. Looks may lie further apart than a second, and the samples then do too.
  if (lastSample_ < 0 || time_ - lastSample_ >= kSampleEvery - 1e-9) {
    samples_.emplace_back(time_, stock_);
    lastSample_ = time_;
  }
}

// `worked` is the time since the last look if it went to work, else 0. It is shared among the junk
// that lost health, gathered per junk over many looks, and booked on the level when the junk's
// health is used up.
void BalanceReport::ObserveStanding(const Json& state, double worked, Level* level) {
  // The junk worked since the last look is the junk whose health went down.
  std::vector<std::string> hit;
  for (const auto& j : state["junk"]) {
    const std::string path = j.value("path", "");
    const double hp = j.value("hp", 0.0);
    const auto it = junkHp_.find(path);
    // The tolerance ignores rounding noise. A junk without an earlier value is not a hit, since
    // there is nothing to compare it with.
    if (it != junkHp_.end() && hp < it->second - 1e-9) hit.push_back(path);
    junkHp_[path] = hp;
  }
  for (const std::string& path : hit) {
    double& standing = standing_[path];
    // Split evenly: 3 s of work that hit two junks gives 1.5 s to each.
    standing += worked / static_cast<double>(hit.size());
    // junkHp_ already holds the new health here. A junk with health left keeps its time in
    // standing_ for later looks and does not enter the level's figures yet.
    if (junkHp_[path] > 0 || !level) continue;
    level->standingMax = std::max(level->standingMax, standing);
    level->standingSum += standing;
  }
}

void BalanceReport::ObserveEvents(const Json& state, const std::map<int, long>& before, const std::map<int, long>& after) {
  // A type missing from the stock counts as 0, so a resource that vanished from the inventory is
  // recognised as paid.
  const auto count = [](const std::map<int, long>& stock, int type) {
    const auto it = stock.find(type);
    return it == stock.end() ? 0L : it->second;
  };
  // What was paid with: the resource that went down since the last look.
  int paid = 0;
  // The map runs through the types in ascending order and the last match stays: if types 0 and 2
  // both went down, 2 is taken. With none down it remains 0.
  for (const auto& [type, n] : before)
    if (count(after, type) < n) paid = type;
  // The event text counts tool levels from one, so a toolLevel of 1 is written as "tools level 2".
  // A jump over several levels makes a single event.
  if (state["toolLevel"].is_number() && toolLevel_ >= 0 && state["toolLevel"].get<int>() > toolLevel_)
    events_.push_back(Event{time_, "upgrade", fmt::format("tools level {}", state["toolLevel"].get<int>() + 1), paid,
                            count(after, paid)});
  const auto places = state.find("buildings");
  // Left only after the upgrade check, so a dump without a list of places still logs upgrades.
  if (places == state.end() || !places->is_array()) return;
  for (const auto& place : *places) {
    const std::string path = place.value("path", "");
    const bool built = place.value("built", false);
    // The first sight of a place only records its state, so places built before the run make no
    // event; later the change from unbuilt to built does.
    const auto [it, added] = placeBuilt_.try_emplace(path, built);
    if (!added && !it->second && built)
      events_.push_back(Event{time_, place.value("price", 0L) > 0 ? "purchase" : "choice", path, 0, count(after, 0)});
    it->second = built;
  }
}

double BalanceReport::StandingMean(const Level& level) {
  // Without cleared junk there is nothing to divide by, and the mean is given as 0. Otherwise 30 s
  // over 12 junks gives 2.5 s.
  return level.junkCleared > 0 ? level.standingSum / level.junkCleared : 0.0;
}

std::string BalanceReport::ResourceTitle(int type) const {
  // A type without a name is still told apart by its number: "resource 3".
  const std::string name = game::ResourceNames::Name(type);
  return name.empty() ? fmt::format("resource {}", type) : fmt::format("resource {} ({})", type, name);
}

std::vector<std::vector<std::string>> BalanceReport::EventRows() const {
  // The plot script reads columns 1 and 5 of this table by number, so a new column belongs at the
  // end.
  std::vector<CsvRow> rows{{"time_s", "kind", "what", "resource", "count_after"}};
  for (const Event& e : events_)
    rows.push_back({fmt::format("{:.2f}", e.time), e.kind, e.what, fmt::format("{}", e.type), fmt::format("{}", e.count)});
  return rows;
}

std::string BalanceReport::StandingHtml() const {
  // "standing s" is the level's whole working time, while the mean and the longest come from junk
  // worked until its health ran out. Work on unfinished junk is in the first alone, so the figures
  // need not multiply out.
  std::string html = "<h2>Standing at junk</h2>\n<table><tr><th>level</th><th>junk cleared</th><th>standing s</th>"
                     "<th>mean per junk s</th><th>longest s</th></tr>\n";
  for (const Level& l : levels_)
    html += fmt::format("<tr><td>{}</td><td>{}</td><td>{:.0f}</td><td>{:.1f}</td><td>{:.1f}</td></tr>\n",
                        EscapeHtml(l.path), l.junkCleared, l.working, StandingMean(l), l.standingMax);
  html += "</table>\n<h2>Upgrades and purchases</h2>\n<table><tr><th>game s</th><th>what</th><th>paid in</th>"
          "<th>left</th></tr>\n";
  for (const Event& e : events_)
    html += fmt::format("<tr><td>{:.1f}</td><td>{} {}</td><td>{}</td><td>{}</td></tr>\n", e.time, e.kind,
                        EscapeHtml(e.what), EscapeHtml(ResourceTitle(e.type)), e.count);
  return html + "</table>\n";
}

std::string BalanceReport::Table() const {
  // The header widths match the rows below: a time printed seven wide plus its "s" fills a column
  // of eight, and one printed eight wide plus "s" a column of nine.
  std::string text = fmt::format("{:<12} {:>9} {:>5} {:>7} {:>6} {:>8} {:>8} {:>8} {:>8} {:>9} {:>9}\n", "level", "minutes",
                                 "junk", "earned", "spent", "upgrades", "walking", "working", "waiting", "per junk",
                                 "longest");
  for (const Level& l : levels_)
    text += fmt::format("{:<12} {:>9} {:>5} {:>7} {:>6} {:>8} {:>7.0f}s {:>7.0f}s {:>7.0f}s {:>8.1f}s {:>8.1f}s\n", l.path,
                        l.before ? std::string("before")
                        : l.complete < 0 ? std::string("-")
                                         : fmt::format("{:.2f}", (l.complete - l.start) / 60),
                        l.junkCleared,
                        l.earned, l.spent, l.upgrades, l.walking, l.working, l.waiting, StandingMean(l), l.standingMax);
  std::string earlier;
  // Names the levels found complete at the first look, so a reader knows why their rows say
  // "before".
  for (const Level& l : levels_)
    if (l.before) earlier += (earlier.empty() ? "" : ", ") + l.path;
  if (!earlier.empty())
    text += fmt::format("continued from a save: {} complete before the run, starting money {}\n", earlier,
                        startingMoney_);
  text += fmt::format("{}, {}; the run took {:.1f} min of game time\n", Moment("first message", firstMessage_),
                      Moment("first reward", firstReward_), time_ / 60);
  return text;
}

bool BalanceReport::Write(const std::string& dir, std::string& error) const {
  namespace fs = std::filesystem;
  // Passing an error code keeps create_directories from throwing. A directory that could not be
  // made shows up as a failed write below.
  std::error_code ec;
  fs::create_directories(dir, ec);
  const fs::path root(dir);
  // The level plot takes columns 10, 11 and 12 (walking, working, waiting) by number, so inserting
  // a column before them means changing the script too.
  std::vector<CsvRow> levels{{"level", "index", "start_s", "complete_s", "duration_s", "junk_cleared", "money_earned",
                              "money_spent", "upgrades", "walking_s", "working_s", "waiting_s", "standing_mean_s",
                              "standing_max_s"}};
  // An unfinished level leaves its completion and duration cells empty, which a reader of the file
  // can tell from a duration of 0.
  for (const Level& l : levels_)
    levels.push_back({l.path, fmt::format("{}", l.index), fmt::format("{:.2f}", l.start),
                      l.complete < 0 ? std::string() : fmt::format("{:.2f}", l.complete),
                      l.complete < 0 ? std::string() : fmt::format("{:.2f}", l.complete - l.start),
                      fmt::format("{}", l.junkCleared), fmt::format("{}", l.earned), fmt::format("{}", l.spent),
                      fmt::format("{}", l.upgrades), fmt::format("{:.2f}", l.walking), fmt::format("{:.2f}", l.working),
                      fmt::format("{:.2f}", l.waiting), fmt::format("{:.2f}", StandingMean(l)),
                      fmt::format("{:.2f}", l.standingMax)});
  // types_ is in the order the resources turned up. The sorted copy fixes the column order, and
  // the plot loop below relies on the same order.
  std::vector<int> types = types_;
  std::sort(types.begin(), types.end());
  std::vector<CsvRow> resources(1, CsvRow{"time_s"});
  for (int type : types) resources[0].push_back(fmt::format("type_{}", type));
  // A copy, because Write() is const: the closing sample goes into the file and not into the
  // record.
  auto samples = samples_;
  if (samples.empty() || samples.back().first < time_) samples.emplace_back(time_, stock_);  // the end of the run
  for (const auto& [t, stock] : samples) {
    CsvRow& row = resources.emplace_back(CsvRow{fmt::format("{:.2f}", t)});
    // A resource not yet held at that time is written as 0, so each row has as many cells as the
    // header.
    for (int type : types) row.push_back(fmt::format("{}", stock.contains(type) ? stock.at(type) : 0));
  }
  if (!WriteCsv(root / "levels.csv", levels) || !WriteCsv(root / "resources.csv", resources) ||
      !WriteCsv(root / "events.csv", EventRows())) {
    error = fmt::format("--report {}: cannot write the report", dir);
    return false;
  }
  // Plots when gnuplot is there; the CSV files alone otherwise.
  bool plots = false;
  const std::string gnuplot = FindOnPath("gnuplot");
  std::string resourcesPng, resourcesCsv, levelsPng, levelsCsv;
  // A path that cannot be quoted stops the plots but not the report; the page then says they could
  // not be drawn.
  if (!gnuplot.empty() && GnuplotQuoted(root / "resources.png", resourcesPng) &&
      GnuplotQuoted(root / "resources.csv", resourcesCsv) && GnuplotQuoted(root / "levels.png", levelsPng) &&
      GnuplotQuoted(root / "levels.csv", levelsCsv)) {
    // Keys top left, where both plots leave room; bars apart.
    std::string script =
        "set terminal png size 900,400 noenhanced font 'WenQuanYi Micro Hei,10'\nset datafile separator ','\nset key top left\n";
    script += fmt::format("set output {}\nset xlabel 'game seconds'\nset ylabel 'count'\nplot ", resourcesPng);
    // Column 1 is the time, so resource i stands in column i + 2: types 0 and 3 are read from
    // columns 2 and 3. `every ::1` skips the header row.
    for (std::size_t i = 0; i < types.size(); ++i)
      script += fmt::format("{}{} every ::1 using 1:{} with steps title {}", i ? ", " : "", resourcesCsv, i + 2,
                            GnuplotText(ResourceTitle(types[i])));
    // Each upgrade and purchase, marked where it left the resource it was paid from.
    if (std::string eventsCsv; !events_.empty() && GnuplotQuoted(root / "events.csv", eventsCsv))
      script += fmt::format(", {} every ::1 using 1:5 with points pointtype 7 pointsize 1.2 title 'upgrades and purchases'",
                            eventsCsv);
    if (types.empty()) script += "0 title 'no resources'";
    script += fmt::format(
        "\nset output {}\nset style data histograms\nset style histogram rowstacked\n"
        "set style fill solid border -1\nset boxwidth 0.6\nset yrange [0:*]\n"
        "set ylabel 'game seconds'\nset xlabel 'level'\n"
        "plot {} every ::1 using 10:xtic(1) title 'walking', '' every ::1 using 11 title 'working', "
        "'' every ::1 using 12 title 'waiting'\n",
        levelsPng, levelsCsv);
    WriteFile(root / "plots.gnuplot", script);
    // The child inherits the working directory, so relative paths in the script lead to the same
    // files. A failure here is no error for Write(): it decides which text the page gets.
    plots = RunQuietly(gnuplot, {(root / "plots.gnuplot").string()});
  }
  std::string html = "<!doctype html>\n<html><head><meta charset=\"utf-8\"><title>Shelter balance report</title>"
                     "<style>body{font-family:sans-serif;margin:2em}table{border-collapse:collapse}"
                     "td,th{border:1px solid #999;padding:4px 8px;text-align:right}</style></head><body>\n"
                     "<h1>Shelter balance report</h1>\n";
  html += fmt::format("<p>The whole run: {:.1f} minutes of game time; {}, {}. Starting money {}.</p>\n"
                      "<table><tr><th>level</th><th>minutes</th><th>junk cleared</th><th>money "
                      "earned</th><th>money spent</th><th>upgrades</th><th>walking s</th><th>working s</th>"
                      "<th>waiting s</th></tr>\n",
                      time_ / 60, Moment("first message", firstMessage_), Moment("first reward", firstReward_),
                      startingMoney_);
  // A level finished before the run has equal start and end, so it reads 0.00 here, where Table()
  // writes "before".
  for (const Level& l : levels_)
    html += fmt::format(
        "<tr><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td>{:.0f}</td>"
        "<td>{:.0f}</td><td>{:.0f}</td></tr>\n",
        EscapeHtml(l.path), l.complete < 0 ? std::string("-") : fmt::format("{:.2f}", (l.complete - l.start) / 60),
        l.junkCleared, l.earned, l.spent, l.upgrades, l.walking, l.working, l.waiting);
  html += "</table>\n";
  html += StandingHtml();
  // The images are linked only when gnuplot succeeded, and by bare file name, so the report
  // directory can be moved as a whole.
  if (plots)
    html += "<h2>Resources over time</h2><img src=\"resources.png\" alt=\"resources over time\">\n"
            "<h2>Time per level</h2><img src=\"levels.png\" alt=\"walking, working and waiting per level\">\n";
  else
    html += gnuplot.empty() ? "<p>No plots: gnuplot is not installed.</p>\n"
                            : "<p>No plots: gnuplot could not draw them.</p>\n";
  html += "<p>Data: <a href=\"levels.csv\">levels.csv</a>, <a href=\"resources.csv\">resources.csv</a>, "
          "<a href=\"events.csv\">events.csv</a></p>\n"
          "</body></html>\n";
  if (!WriteFile(root / "index.html", html)) {
    error = fmt::format("--report {}: cannot write the report", dir);
    return false;
  }
  return true;
}

}  // namespace shelter::app
