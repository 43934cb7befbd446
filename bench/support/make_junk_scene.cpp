// make_junk_scene COUNT FOLDER: writes FOLDER/junk-COUNT.json, the bundled shelter with
// COUNT more junk from the bundled templates (see JunkScene.h), and prints its path.
#include "support/JunkScene.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_junk_scene COUNT FOLDER\n");
    return 2;
  }
  const int count = std::atoi(argv[1]);
  if (count < 0) {
    std::fprintf(stderr, "make_junk_scene: COUNT must be 0 or more\n");
    return 2;
  }
  try {
    std::printf("%s\n", shelter::bench::WriteJunkScene(count, argv[2]).c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_junk_scene: %s\n", e.what());
    return 1;
  }
  return 0;
}
