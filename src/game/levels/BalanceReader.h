#pragma once
// The game's balance table: the comma-separated text resource "balance", read once when
// the game loads, before the first scene. Row 1 names the columns; every further row adds
// its non-empty cells, as text, to the lists of the columns at their positions. Cells past
// the last column name are ignored; empty cells add nothing, so a cell's index in its list
// counts only the non-empty cells above it. Cells are trimmed of white space; a quoted
// cell may hold commas, line breaks and doubled quotes standing for one quote.
//
// No rule of the game takes a value from the table today: it is there for the rules in
// BalanceHelper to grow into. Lookups are hash lookups by column name.
#include <string>
#include <unordered_map>
#include <vector>

namespace shelter::game {

class BalanceReader {
 public:
  using Table = std::unordered_map<std::string, std::vector<std::string>>;

  static constexpr const char* kResourceName = "balance";

  BalanceReader() = delete;

  // Clears the table, then reads the resource. A missing resource logs a warning and
  // leaves the table empty. A column name that repeats an earlier one stops the load with
  // std::invalid_argument naming it; the columns before it stay, with empty lists.
  static void Load();

  static const Table& Values() { return values; }
  // The column's list, or null when the table has no such column.
  static const std::vector<std::string>* Column(const std::string& name);

 private:
  static Table values;
};

}  // namespace shelter::game
