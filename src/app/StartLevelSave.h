#pragma once
// `shelter --start-level N`, a developer's way to look at a later area: a save in which
// every level before N is complete (its junk cleared, its places built, its chests opened,
// the bridges up to N built), the tutorial has been shown, the hero stands at level N's
// entry, and the money the earlier levels leave over has bought the tool upgrades it
// covers, cheapest first, the rest kept. Built from the scene itself, so it follows any
// number of levels.
#include <string>

namespace shelter {
class SceneFile;
}

namespace shelter::app {

struct StartLevelSave {
  std::string text;  // the save file
  std::string error;  // set when the scene has no level N
  int toolLevel = 0;
  long money = 0;
};

StartLevelSave BuildStartLevelSave(const SceneFile& file, int levelIndex);

}  // namespace shelter::app
