/*
 * Builds a larger scene by adding a square grid of junk to the bundled one. The bundled JSON is
 * parsed and edited in memory, then dumped as text, which a last step writes to a file named after
 * the count. Nothing is random, so the same bundled scene and count give the same text.
 */
#include "support/JunkScene.h"

#include "app/AppPaths.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace shelter::bench {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

Json ReadBundledScene() {
  std::ifstream in(app::DefaultScenePath());
  if (!in) throw std::runtime_error("cannot read " + app::DefaultScenePath());
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str());
}

Json MakeJunk(int index, float x, float z) {
  static constexpr const char* kTemplates[] = {"Junk.Grass", "Junk.Garbage", "Junk.Crate"};
  const int kind = index % 3;
  const std::string name = fmt::format("Many {}", index + 1);
  Json junk = {{"template", kTemplates[kind]},
               {"name", name},
               {"position", {x, 0, z}},
               {"set", {{"Junk", {{"guid", fmt::format("00000000-0000-4000-8000-{:012}", index)}}}}}};
  // Picks every twelfth piece, starting at index 2: 2, 14, 26. The path holds only if the piece
  // ends up directly under the root object "Junk".
  if (kind == 2 && (index / 3) % 4 == 0) {
    const std::string path = "Junk/" + name;
    junk["children"] = Json::array(
        {{{"name", "ToolsInfo"},
          {"components",
           Json::array({{{"type", "UIInteractiveObjectActivator"}, {"height", 1.6}},
                        {{"type", "JunkToolsInfo"}, {"junk", path}, {"interactiveJunk", path}, {"viewPrefab", "UI.JunkTools"}}})}}});
  }
  return junk;
}

}  // namespace

std::string JunkSceneText(int count) {
  Json scene = ReadBundledScene();
  const fs::path folder = fs::path(app::DefaultScenePath()).parent_path();
  // Resolved against the bundled scene's folder, since the generated file may be written to a
  // different one.
  for (auto& file : scene["templateFiles"]) file = fs::weakly_canonical(folder / file.get<std::string>()).string();

  Json junk = Json::array();
  // The smallest square grid that holds `count` junk outside the clearing.
  int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))) + 4;
  // Cells inside the clearing are skipped, so a grid can run out before `count` is reached. Each
  // retry is one cell wider and starts again from index 0, because `half` shifts every position. A
  // count of 0 skips the loop.
  for (int placed = 0; placed < count;) {
    const float half = static_cast<float>(side - 1) * kJunkSpacing / 2.f;
    Json grid = Json::array();
    placed = 0;
    for (int row = 0; row < side && placed < count; ++row) {
      for (int column = 0; column < side && placed < count; ++column) {
        const float x = static_cast<float>(column) * kJunkSpacing - half;
        const float z = static_cast<float>(row) * kJunkSpacing - half;
        if (std::hypot(x, z) < kClearing) continue;
        grid.push_back(MakeJunk(placed, x, z));
        ++placed;
      }
    }
    junk = std::move(grid);
    ++side;
  }
  for (auto& object : scene["objects"]) {
    if (object.value("name", "") != "Junk") continue;
    // Moving empties the pieces, so this relies on a single top-level object having that name.
    for (auto& one : junk) object["children"].push_back(std::move(one));
  }
  return scene.dump(1);
}

std::string WriteJunkScene(int count, const std::string& folder) {
  fs::create_directories(folder);
  const fs::path path = fs::path(folder) / fmt::format("junk-{}.json", count);
  std::ofstream out(path);
  out << JunkSceneText(count);
  if (!out) throw std::runtime_error("cannot write " + path.string());
  return path.string();
}

}  // namespace shelter::bench
