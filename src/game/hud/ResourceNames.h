#pragma once
// The players' names of the resource types, from the "resources" text resource of the
// game (resources.csv: a TYPE,NAME header, then one type a row). One file, so the HUD and
// the balance report call a resource the same. Read afresh on each call: it is asked for
// once by each label when it starts and once by the report.
#include <map>
#include <string>

namespace shelter::game {

class ResourceNames {
 public:
  static constexpr const char* kResourceName = "resources";

  // Type id → name; empty without the resource. A row that is not "number,name" is
  // skipped with a log line naming it.
  static std::map<int, std::string> Load();
  // The name of one type, or "" when it has none.
  static std::string Name(int type);
};

}  // namespace shelter::game
