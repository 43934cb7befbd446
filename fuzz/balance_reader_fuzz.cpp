// The balance table reader against arbitrary bytes: it must read the text or stop at a
// repeated column name with std::invalid_argument, and whatever it keeps must hold to the
// table's rules: no empty or untrimmed cell, no cell at all after a stop, no more cells
// than the text has bytes, and the same table from the same text.
#include "engine/core/Log.h"
#include "engine/platform/TextResources.h"
#include "game/levels/BalanceReader.h"

#include <cstdint>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace shelter;
using namespace shelter::game;

namespace {

using Sorted = std::map<std::string, std::vector<std::string>>;

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

void Check(bool ok) {
  if (!ok) std::abort();
}

// Loads the text; true when the load stopped at a repeated column name.
bool LoadStopped() {
  try {
    BalanceReader::Load();
    return false;
  } catch (const std::invalid_argument&) {
    return true;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (Log::SetConsoleEnabled(false), true);
  (void)quiet;
  const std::string text(reinterpret_cast<const char*>(data), size);
  TextResources resources;
  resources.Add(BalanceReader::kResourceName, text);
  const ScopedTextResources installed(resources);

  const bool stopped = LoadStopped();
  const Sorted first(BalanceReader::Values().begin(), BalanceReader::Values().end());
  std::size_t cells = 0;
  for (const auto& [name, values] : first) {
    if (!name.empty()) Check(!IsSpace(name.front()) && !IsSpace(name.back()));
    if (stopped) Check(values.empty());
    for (const std::string& v : values) {
      Check(!v.empty() && !IsSpace(v.front()) && !IsSpace(v.back()));
      cells += v.size();
    }
  }
  Check(cells <= size);
  Check(first.size() <= size + 1);

  Check(LoadStopped() == stopped);
  const Sorted second(BalanceReader::Values().begin(), BalanceReader::Values().end());
  Check(first == second);
  return 0;
}
