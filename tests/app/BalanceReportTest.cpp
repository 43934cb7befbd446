// The balance report's files when the names in it are hostile: a report folder and a level
// path made of shell, gnuplot, CSV and HTML syntax. Nothing they say may run, and every
// file shows them as the text they are.
#include "app/autoplay/BalanceReport.h"
#include "support/Scenario.h"

#include <csv.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace shelter::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using app::BalanceReport;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The rows of a CSV file as libcsv reads them back.
std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
  struct Rows {
    std::vector<std::vector<std::string>> rows{{}};
  } rows;
  csv_parser parser;
  csv_init(&parser, CSV_STRICT);
  auto field = [](void* data, std::size_t size, void* out) {
    static_cast<Rows*>(out)->rows.back().emplace_back(static_cast<const char*>(data), size);
  };
  auto row = [](int, void* out) { static_cast<Rows*>(out)->rows.emplace_back(); };
  EXPECT_EQ(csv_parse(&parser, text.data(), text.size(), field, row, &rows), text.size());
  csv_fini(&parser, field, row, &rows);
  csv_free(&parser);
  rows.rows.pop_back();  // the one the last line break opened
  return rows.rows;
}

bool AnyFileNamedLike(const fs::path& root, const std::string& prefix) {
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) return true;
  return false;
}

Json State(double time, const std::string& levelPath, bool complete, long money) {
  return Json{{"time", time},
              {"levels", Json::array({{{"path", levelPath}, {"index", 0}, {"complete", complete}}})},
              {"hero", {{"activeTool", nullptr}}},
              {"junk", Json::array()},
              {"inventory", Json::array({{{"type", 0}, {"count", money}}})},
              {"toolLevel", 0},
              {"tutorial", {{"bubble", nullptr}}}};
}

// Writes the report into `base`/`folder` from `base` as the working folder, where a shell
// would have made its files.
void WriteFrom(const fs::path& base, const BalanceReport& report, const std::string& folder) {
  const fs::path before = fs::current_path();
  fs::current_path(base);
  std::string error;
  const bool written = report.Write((base / folder).string(), error);
  fs::current_path(before);
  ASSERT_TRUE(written) << error;
}

TEST(BalanceReportTest, HostileNamesRunNothingAndShowAsText) {
  const fs::path base = FreshFolder("report");
  // Each piece breaks out of a different quoting: the shell's, gnuplot's, CSV's and HTML's.
  const std::string folder = "rep'; touch PWNED1; 'x $(touch PWNED2) `touch PWNED3` \"q\" <script>alert(1)";
  const std::string level = "Level \"A\",1 <script>alert('x')</script> & $(touch PWNED4)";
  BalanceReport report;
  report.Observe(State(0.0, level, false, 0), 0.0, false);
  report.Observe(State(2.0, level, false, 30), 2.0, true);
  report.Observe(State(4.0, level, true, 10), 2.0, false);

  ASSERT_NO_FATAL_FAILURE(WriteFrom(base, report, folder));

  EXPECT_FALSE(AnyFileNamedLike(base, "PWNED")) << "a name in the report ran as a command";
  const fs::path dir = base / folder;
  ASSERT_TRUE(fs::is_regular_file(dir / "index.html"));

  const std::string html = ReadAll(dir / "index.html");
  EXPECT_NE(html.find("<td>Level &quot;A&quot;,1 &lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; $(touch "
                      "PWNED4)</td>"),
            std::string::npos)
      << html;
  EXPECT_EQ(html.find("<script>"), std::string::npos) << "markup from a name reached the page";

  const auto levels = ParseCsv(ReadAll(dir / "levels.csv"));
  ASSERT_EQ(levels.size(), 2u);
  ASSERT_EQ(levels[1].size(), levels[0].size()) << "the comma in the path split the row";
  ASSERT_EQ(levels[0].size(), 14u);
  EXPECT_EQ(levels[1][0], level);
  EXPECT_EQ(levels[1][3], "4.00");
  EXPECT_EQ(levels[1][6], "30");
  EXPECT_EQ(levels[1][7], "20");
  const auto resources = ParseCsv(ReadAll(dir / "resources.csv"));
  ASSERT_EQ(resources.size(), 4u);
  EXPECT_EQ(resources[0], (std::vector<std::string>{"time_s", "type_0"}));
  EXPECT_EQ(resources[3], (std::vector<std::string>{"4.00", "10"}));

  // With gnuplot there, the plots land in the odd folder: the script quoted its name right.
  if (std::system("command -v gnuplot >/dev/null 2>&1") == 0) {
    EXPECT_TRUE(fs::is_regular_file(dir / "resources.png"));
    EXPECT_TRUE(fs::is_regular_file(dir / "levels.png"));
    EXPECT_NE(html.find("<img src=\"levels.png\""), std::string::npos);
  }
}

// A line break cannot be said inside a gnuplot string: such a folder gets the data files
// and the page, and no plots, instead of a script that runs its second line.
TEST(BalanceReportTest, AFolderNameWithALineBreakGetsNoPlots) {
  const fs::path base = FreshFolder("report");
  const std::string folder = "rep'\nsystem 'touch PWNED5'\n'";
  BalanceReport report;
  report.Observe(State(0.0, "Level_1", false, 0), 0.0, false);
  ASSERT_NO_FATAL_FAILURE(WriteFrom(base, report, folder));
  EXPECT_FALSE(AnyFileNamedLike(base, "PWNED"));
  EXPECT_TRUE(fs::is_regular_file(base / folder / "levels.csv"));
  EXPECT_FALSE(fs::exists(base / folder / "plots.gnuplot"));
  EXPECT_NE(ReadAll(base / folder / "index.html").find("No plots"), std::string::npos);
}

}  // namespace
}  // namespace shelter::test
