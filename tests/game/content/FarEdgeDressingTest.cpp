// The last area is where the game ends and the hero roams longest: between its play
// bounds and the world's north wall the player must see a finished edge (fence, trees,
// rocks), not bare grass.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace shelter::test {
namespace {

using Json = nlohmann::json;

Json ReadJson(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str());
}

float At(const Json& object, int axis) {
  return object.contains("position") ? object["position"][axis].get<float>() : 0.f;
}

// The x of every scenery prop of `object`'s tree that stands at local z `fromZ` or beyond.
void PropsBeyond(const Json& object, float x, float z, float fromZ, std::vector<float>& xs) {
  static const std::vector<std::string> kProps = {"Fence", "Tree", "Pine", "Rock", "TallTree"};
  const float ox = x + At(object, 0);
  const float oz = z + At(object, 2);
  if (object.contains("template") &&
      std::find(kProps.begin(), kProps.end(), object["template"].get<std::string>()) != kProps.end() && oz >= fromZ)
    xs.push_back(ox);
  if (object.contains("children"))
    for (const Json& child : object["children"]) PropsBeyond(child, ox, oz, fromZ, xs);
}

TEST(FarEdgeDressingTest, TheLastAreasFarEdgeIsDressedAcrossItsWidth) {
  const Json level = ReadJson(std::string(SHELTER_SOURCE_DIR) + "/assets/templates/level3.json")["templates"]["Level3"];
  float halfWidth = 0.f;
  float farEdge = 0.f;
  for (const Json& c : level["components"])
    if (c["type"] == "BoxCollider") {
      halfWidth = c["size"][0].get<float>() / 2.f;
      farEdge = c["size"][2].get<float>() / 2.f;
    }
  ASSERT_GT(farEdge, 0.f) << "the level's bounds are its box collider";

  std::vector<float> xs;
  PropsBeyond(level, -At(level, 0), -At(level, 2), farEdge, xs);
  ASSERT_GE(xs.size(), 10u);
  xs.push_back(-halfWidth);
  xs.push_back(halfWidth);
  std::sort(xs.begin(), xs.end());
  float widest = 0.f;
  for (std::size_t i = 1; i < xs.size(); ++i)
    if (xs[i] >= -halfWidth && xs[i - 1] <= halfWidth) widest = std::max(widest, xs[i] - xs[i - 1]);
  EXPECT_LE(widest, 3.f) << "a bare stretch along the far edge";
}

}  // namespace
}  // namespace shelter::test
