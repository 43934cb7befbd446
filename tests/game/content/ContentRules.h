#pragma once
// The content rules the bundled shelter keeps, as checks over a scene's files and its
// state dump, so they follow the data (any number of levels, the last one found by its
// index) and can be run on a copy with a level added. Each broken rule is one line that
// names the rule, where it broke and what to do (docs/level-design.md, "Content rules").
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace shelter::test::content {

using Json = nlohmann::json;

inline Json ReadJsonFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str());
}

// A level as the scene's files place it: its template, the file it is written in and
// where the scene puts it.
struct PlacedLevel {
  int index = 0;
  std::string templateName;
  std::string file;
  Json node;  // the template's root
  float x = 0.f;
  float z = 0.f;
};

// Every level the scene places from a template (a root with a GameLevel), by index.
inline std::vector<PlacedLevel> PlacedLevels(const std::string& scenePath) {
  namespace fs = std::filesystem;
  const Json scene = ReadJsonFile(scenePath);
  std::map<std::string, std::pair<std::string, Json>> templates;
  for (const auto& include : scene.value("templateFiles", Json::array())) {
    const std::string file = (fs::path(scenePath).parent_path() / include.get<std::string>()).lexically_normal().string();
    const Json doc = ReadJsonFile(file);
    const Json held = doc.value("templates", Json::object());
    for (const auto& [name, node] : held.items()) templates[name] = {file, node};
  }
  std::vector<PlacedLevel> out;
  for (const auto& object : scene["objects"]) {
    const auto it = templates.find(object.value("template", ""));
    if (it == templates.end()) continue;
    for (const auto& c : it->second.second.value("components", Json::array()))
      if (c.value("type", "") == "GameLevel") {
        PlacedLevel level{c.value("LevelIndex", 0), it->first, it->second.first, it->second.second};
        if (object.contains("position")) {
          level.x = object["position"][0].get<float>();
          level.z = object["position"][2].get<float>();
        }
        out.push_back(level);
      }
  }
  std::sort(out.begin(), out.end(), [](const PlacedLevel& a, const PlacedLevel& b) { return a.index < b.index; });
  return out;
}

inline float At(const Json& object, int axis) {
  return object.contains("position") ? object["position"][axis].get<float>() : 0.f;
}

// The x of every scenery prop of `object`'s tree that stands at local z `fromZ` or beyond.
inline void PropsBeyond(const Json& object, float x, float z, float fromZ, std::vector<float>& xs) {
  static const std::vector<std::string> kProps = {"Fence", "Tree", "Pine", "Rock", "TallTree"};
  const float ox = x + At(object, 0);
  const float oz = z + At(object, 2);
  if (object.contains("template") &&
      std::find(kProps.begin(), kProps.end(), object["template"].get<std::string>()) != kProps.end() && oz >= fromZ)
    xs.push_back(ox);
  if (object.contains("children"))
    for (const Json& child : object["children"]) PropsBeyond(child, ox, oz, fromZ, xs);
}

// Rule "far edge": the game ends in the last level, so between its bounds and the world's
// north wall it is dressed (fence, trees, rocks) without a bare stretch wider than 3 m.
inline std::vector<std::string> FarEdgeRule(const std::string& scenePath) {
  const std::vector<PlacedLevel> levels = PlacedLevels(scenePath);
  if (levels.empty()) return {"far edge: " + scenePath + " places no level from a template"};
  const PlacedLevel& last = levels.back();
  const std::string where = "level " + std::to_string(last.index) + " (template " + last.templateName + " in " +
                            last.file + "), the last level";
  float halfWidth = 0.f;
  float farEdge = 0.f;
  for (const Json& c : last.node.value("components", Json::array()))
    if (c["type"] == "BoxCollider") {
      halfWidth = c["size"][0].get<float>() / 2.f;
      farEdge = c["size"][2].get<float>() / 2.f;
    }
  if (farEdge <= 0.f) return {"far edge: " + where + " has no BoxCollider for its bounds"};
  std::vector<float> xs;
  PropsBeyond(last.node, -At(last.node, 0), -At(last.node, 2), farEdge, xs);
  if (xs.size() < 10)
    return {"far edge: " + where + " has " + std::to_string(xs.size()) +
            " props beyond its bounds' far side, fewer than 10; give it a \"Far Edge\" of fence, trees and rocks "
            "(new-level moves the last one there)"};
  xs.push_back(-halfWidth);
  xs.push_back(halfWidth);
  std::sort(xs.begin(), xs.end());
  for (std::size_t i = 1; i < xs.size(); ++i)
    if (xs[i] >= -halfWidth && xs[i - 1] <= halfWidth && xs[i] - xs[i - 1] > 3.f)
      return {"far edge: " + where + " is bare from x " + std::to_string(xs[i - 1]) + " to " + std::to_string(xs[i]) +
              " along its far side (more than 3 m); dress the gap in its \"Far Edge\""};
  return {};
}

inline const Json* FindByPath(const Json& list, const std::string& path) {
  for (const auto& e : list)
    if (e["path"] == path) return &e;
  return nullptr;
}

// Rules "levels": the dump holds every level the scene places, by its index, none complete
// at the start; each has places that exist and a celebration; each level after the first
// has junk of its own ("Junk N/..."), at full health, no lighter on average than the
// level before.
inline std::vector<std::string> LevelRules(const std::string& scenePath, const Json& dump) {
  std::vector<std::string> broken;
  const std::vector<PlacedLevel> levels = PlacedLevels(scenePath);
  if (dump["levels"].size() != levels.size())
    broken.push_back("levels: " + scenePath + " places " + std::to_string(levels.size()) + " levels, the game has " +
                     std::to_string(dump["levels"].size()));
  double lastMean = 0;
  for (const PlacedLevel& placed : levels) {
    const std::string name = "Level " + std::to_string(placed.index);
    const std::string where = "levels: " + name + " (template " + placed.templateName + " in " + placed.file + ")";
    const Json* level = FindByPath(dump["levels"], name);
    if (!level) {
      broken.push_back(where + " is not in the game as \"" + name + "\"; name its root so");
      continue;
    }
    if ((*level)["complete"].get<bool>()) broken.push_back(where + " is complete at the start: it lists nothing to do");
    if ((*level)["places"].empty())
      broken.push_back(where + " lists no building places (add one and run shelter-design fill-levels)");
    for (const auto& place : (*level)["places"])
      if (!FindByPath(dump["buildings"], place)) broken.push_back(where + " lists the place " + place.dump() + ", which is no building place");
    if (!FindByPath(dump["celebrations"], name + "/Celebration"))
      broken.push_back(where + " has no \"Celebration\" (a GameLevelFinishEffect)");
    if (placed.index == levels.front().index) continue;
    const std::string prefix = "Junk " + std::to_string(placed.index) + "/";
    int count = 0;
    double health = 0;
    for (const auto& junk : dump["junk"]) {
      const std::string path = junk["path"];
      if (path.rfind(prefix, 0) != 0) continue;
      ++count;
      health += junk["maxHp"].get<double>();
      if (junk["hp"] != junk["maxHp"]) broken.push_back(where + ": the junk " + path + " starts damaged");
    }
    if (count == 0) {
      broken.push_back(where + " has no junk under \"" + prefix + "\" (its Junk template's children)");
      continue;
    }
    const double mean = health / count;
    if (mean < lastMean)
      broken.push_back(where + ": its junk is lighter on average (" + std::to_string(mean) + ") than the level before's (" +
                       std::to_string(lastMean) + "); junk grows heavier further on");
    lastMean = mean;
  }
  return broken;
}

inline std::string Lines(const std::vector<std::string>& broken) {
  std::string text;
  for (const auto& line : broken) text += line + "\n";
  return text;
}

}  // namespace shelter::test::content
