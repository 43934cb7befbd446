/*
 * Checks how balance text in CSV form becomes named columns of string cells, how loading behaves
 * when the text is absent or a column name repeats, and whether the bundled data agrees with the
 * shop's price rule. The reader keeps one table for the whole process, so a test installs its text
 * resources, calls Load and then reads the result, which stands until the next Load. The last test
 * also compares the balance table with the hero's tools template.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Application.h"
#include "engine/platform/TextResources.h"
#include "game/root/GameStartup.h"
#include "game/buildings/BalanceHelper.h"
#include "game/levels/BalanceReader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace shelter::game {
namespace {

using Columns = std::map<std::string, std::vector<std::string>>;

// Copies into a sorted map, so comparisons ignore the order of the columns but still check the
// order of the cells within each.
Columns AsMap(const BalanceReader::Table& table) { return Columns(table.begin(), table.end()); }

// Lines at `level` or above that hold `fragment`.
int LinesWith(const LogCapture& log, LogLevel level, std::string_view fragment) {
  // A line counts once, however often the fragment occurs in it.
  int count = 0;
  for (const LogLine& line : log.Lines())
    if (line.level >= level && line.text.find(fragment) != std::string::npos) ++count;
  return count;
}

class BalanceReaderTest : public ::testing::Test {
 protected:
  Columns LoadText(const std::string& text) {
    // Tests load several texts through one fixture, so adding under the same name has to replace
    // the earlier text.
    resources.Add(BalanceReader::kResourceName, text);
    BalanceReader::Load();
    return AsMap(BalanceReader::Values());
  }

  TextResources resources;
  // Refers to resources, so it is declared after it and is destroyed before it.
  ScopedTextResources installed{resources};
  LogCapture log;
};

struct TableCase {
  const char* name;
  const char* text;
  Columns expected;
};

TEST_F(BalanceReaderTest, ReadsColumnsAndTheirNonEmptyCellsInRowOrder) {
  // Empty cells are dropped, not kept as gaps, so an index in a column need not be the row number:
  // in "A,B\n1,x\n,y\n3,\n" the 3 from the third row is A's second cell. A column without cells
  // still appears, with an empty list. The byte order mark is a separate literal because a hex
  // escape takes in every hex digit that follows, and would swallow the A and B of the header.
  const std::vector<TableCase> cases = {
      {"header only", "A,B,C\n", {{"A", {}}, {"B", {}}, {"C", {}}}},
      {"header only, no line end", "A,B", {{"A", {}}, {"B", {}}}},
      {"empty cells add nothing", "A,B\n1,x\n,y\n3,\n", {{"A", {"1", "3"}}, {"B", {"x", "y"}}}},
      {"long rows lose the cells past the last name", "A,B\n1,2,3,4\n5,6,7\n", {{"A", {"1", "5"}}, {"B", {"2", "6"}}}},
      {"short rows fill the first columns", "A,B,C\n1\n2,3\n", {{"A", {"1", "2"}}, {"B", {"3"}}, {"C", {}}}},
      {"cells are trimmed; white space alone is empty", "A , B\n  1 ,\t \n", {{"A", {"1"}}, {"B", {}}}},
      {"quoted cells keep commas, line breaks and doubled quotes",
       "A,B\n\"1,5\",\"say \"\"hi\"\"\"\n\"two\nlines\",x\n",
       {{"A", {"1,5", "two\nlines"}}, {"B", {"say \"hi\"", "x"}}}},
      {"windows line ends and a byte order mark", "\xEF\xBB\xBF" "A,B\r\n1,2\r\n", {{"A", {"1"}}, {"B", {"2"}}}},
      {"an empty text has no columns", "", {}},
  };
  for (const TableCase& c : cases) {
    EXPECT_EQ(LoadText(c.text), c.expected) << c.name;
  }
  // Covers all the cases above, so even cells lost from long rows must go without a warning.
  EXPECT_EQ(LinesWith(log, LogLevel::Warning, "balance"), 0);
}

TEST_F(BalanceReaderTest, EveryLoadStartsFromAnEmptyTable) {
  LoadText("A\n1\n");
  EXPECT_EQ(LoadText("B\n2\n"), (Columns{{"B", {"2"}}}));
  ASSERT_NE(BalanceReader::Column("B"), nullptr);
  // An unknown column gives a null pointer, which callers can tell apart from a column that exists
  // but has no cells.
  EXPECT_EQ(BalanceReader::Column("A"), nullptr);
}

TEST_F(BalanceReaderTest, AMissingResourceWarnsAndLeavesTheTableEmpty) {
  // Fills the table first, so finding it empty later proves that the failed load cleared it.
  LoadText("A\n1\n");
  TextResources none;
  // Takes the place of the fixture's resources until the end of the test, so Load finds nothing
  // under its name.
  const ScopedTextResources empty(none);
  BalanceReader::Load();
  EXPECT_TRUE(BalanceReader::Values().empty());
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "balance text asset was not found in resources"));
}

TEST_F(BalanceReaderTest, ARepeatedColumnNameStopsTheLoadKeepingTheColumnsBeforeIt) {
  resources.Add(BalanceReader::kResourceName, "A,B,A,C\n1,2,3,4\n");
  try {
    BalanceReader::Load();
    FAIL() << "a repeated column name must stop the load";
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("Key: A"), std::string::npos) << e.what();
  }
  // The header is taken from left to right: A and B are added, the second A throws, C is not
  // reached. No data row has been read by then, so both columns are empty.
  EXPECT_EQ(AsMap(BalanceReader::Values()), (Columns{{"A", {}}, {"B", {}}}));
}

TEST_F(BalanceReaderTest, StartUpLoadsTheTableAndLogsARepeatedColumnInsteadOfStopping) {
  resources.Add(BalanceReader::kResourceName, "TOOLS_UPGRADE_PRICE,TOOLS_UPGRADE_PRICE\n10,20\n");
  Application app;
  Scene scene(app);
  // Must return normally: start-up turns the reader's exception into one error line and keeps the
  // column added before the repeat.
  OnProcessStart(scene);
  EXPECT_EQ(LinesWith(log, LogLevel::Error, "Key: TOOLS_UPGRADE_PRICE"), 1);
  EXPECT_EQ(AsMap(BalanceReader::Values()), (Columns{{"TOOLS_UPGRADE_PRICE", {}}}));
}

TEST(BalanceHelperTest, TheUpgradePriceIsTenPerLevelPlusTen) {
  EXPECT_EQ(BalanceHelper::TOOLS_UPGRADE_PRICE_ID, "TOOLS_UPGRADE_PRICE");
  const std::vector<std::pair<int, int>> cases = {{0, 10}, {1, 20}, {2, 30}, {4, 50}, {99, 1000}};
  for (const auto& [level, price] : cases) EXPECT_EQ(BalanceHelper::GetToolsUpgradePrice(level), price) << level;
  // 10 x level + 10 does not fit an int here, so the price has to stop at the largest int instead
  // of wrapping round.
  EXPECT_EQ(BalanceHelper::GetToolsUpgradePrice(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

TEST(BalanceTableFileTest, TheBundledTableLoadsWithoutErrors) {
  TextResources bundled(std::string(SHELTER_SOURCE_DIR) + "/assets/resources");
  const ScopedTextResources installed(bundled);
  // Starts capturing before Load, so problems in the bundled text are seen.
  LogCapture log;
  BalanceReader::Load();
  EXPECT_EQ(LinesWith(log, LogLevel::Warning, ""), 0);
  const auto* prices = BalanceReader::Column(std::string(BalanceHelper::TOOLS_UPGRADE_PRICE_ID));
  ASSERT_NE(prices, nullptr);
  // An empty column would let the loop below pass without comparing anything. The loop uses the
  // cell's index as the level, so the first cell must be the price at level 0, and it compares
  // text: "10" matches, "10.0" does not.
  ASSERT_FALSE(prices->empty());
  // The reference column agrees with the rule the shop uses.
  for (std::size_t level = 0; level < prices->size(); ++level)
    EXPECT_EQ((*prices)[level], std::to_string(BalanceHelper::GetToolsUpgradePrice(static_cast<int>(level))));
}

// The bundled tools table (`Hero.Tools` in hero.json) against the balance table: every tool
// has the same levels (the shop raises them all at once), each level a clear step up from
// the one before (an upgrade the player pays for must be felt), and balance.csv lists one
// price for each upgrade the table sells, so it cannot fall behind a table grown or cut.
TEST(BalanceTableFileTest, TheToolsTableSellsAClearStepForEachPriceTheBalanceTableLists) {
  std::ifstream in(std::string(SHELTER_SOURCE_DIR) + "/assets/templates/hero.json");
  const nlohmann::json hero = nlohmann::json::parse(in);
  // Takes the template's first component, so placing another one ahead of the tools table would
  // break this lookup.
  const nlohmann::json& groups = hero["templates"]["Hero.Tools"]["components"][0]["toolGroups"];
  ASSERT_FALSE(groups.empty());
  // The first group sets the number of levels the others, and the price list at the end, are
  // measured against.
  const std::size_t levels = groups[0]["levels"].size();
  for (const auto& group : groups) {
    const std::string tool = group["toolType"];
    const auto& rows = group["levels"];
    EXPECT_EQ(rows.size(), levels) << tool;
    EXPECT_TRUE(rows[0].contains("viewPrefab")) << tool << ": the first level needs a model for the later ones to keep";
    // Starts at 1 because each row is compared with the one before it. The factor asks for at
    // least a tenth more: after a DPS of 10 the next level needs 11. The message counts levels
    // from one.
    for (std::size_t level = 1; level < rows.size(); ++level)
      EXPECT_GE(rows[level]["DPS"].get<double>(), 1.1 * rows[level - 1]["DPS"].get<double>())
          << tool << " level " << level + 1 << " is hardly better than level " << level;
  }

  TextResources bundled(std::string(SHELTER_SOURCE_DIR) + "/assets/resources");
  const ScopedTextResources installed(bundled);
  BalanceReader::Load();
  const auto* prices = BalanceReader::Column(std::string(BalanceHelper::TOOLS_UPGRADE_PRICE_ID));
  ASSERT_NE(prices, nullptr);
  // The first level is not bought, so a table of three levels sells two upgrades and needs two
  // prices.
  EXPECT_EQ(prices->size(), levels - 1) << "balance.csv lists a price per upgrade of the tools table";
}

}  // namespace
}  // namespace shelter::game
