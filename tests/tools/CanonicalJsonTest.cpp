#include "design/CanonicalJson.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace shelter::design {
namespace {

TEST(CanonicalJson, ACanonicalFileRoundTripsByteForByte) {
  // Hand-written in no particular layout: short lists inline, a long one broken, text of
  // the game's own, floats and integers, empty containers.
  const std::string messy = R"({"templateFiles":["../templates/junk.json"],
    "objects":[{"name":"Level 1","position":[1.5,0,-2.25],"components":[{"type":"Label","text":"级别 1","color":"#ffffff"}]},
    {"name":"Long","components":[{"type":"GameLevel","junks":["Level 1/Junk/Grass 1","Level 1/Junk/Grass 2","Level 1/Junk/Grass 3","Level 1/Junk/Grass 4"]}]},
    {"name":"Empty","children":[],"components":[{}]}]})";
  const std::string canonical = CanonicalJson::Write(Json::parse(messy));
  EXPECT_EQ(CanonicalJson::Write(Json::parse(canonical)), canonical);
  EXPECT_EQ(Json::parse(canonical), Json::parse(messy));

  EXPECT_NE(canonical.find(R"({ "type": "Label", "text": "级别 1", "color": "#ffffff" })"), std::string::npos)
      << canonical;
  EXPECT_NE(canonical.find(R"("position": [1.5, 0, -2.25])"), std::string::npos);
  EXPECT_NE(canonical.find(R"({ "name": "Empty", "children": [], "components": [{}] })"), std::string::npos);
  std::istringstream lines(canonical);
  for (std::string line; std::getline(lines, line);) {
    // A line over the width is only ever one that cannot break (a long scalar).
    if (line.size() > CanonicalJson::kWidth) {
      EXPECT_EQ(line.find('['), std::string::npos) << line;
    }
    EXPECT_EQ(line.find('\t'), std::string::npos);
  }
  EXPECT_EQ(canonical.back(), '\n');
}

TEST(CanonicalJson, FloatsReadFromFloatFieldsKeepTheirShortDigits) {
  Json v = Json::array({static_cast<double>(0.1f), static_cast<double>(-2.75f), 3, 0.1, "0.1",
                        static_cast<double>(6400.f), -0.0, static_cast<double>(1e20f)});
  CanonicalJson::TidyFloats(v);
  EXPECT_EQ(v.dump(), R"([0.1,-2.75,3,0.1,"0.1",6400,0,1e+20])");
}

TEST(CanonicalJson, EveryBundledSceneAndTemplateFileIsCanonical) {
  // The designers' tool rewrites files in this layout; a bundled file laid out by hand would
  // turn its first small change into a rewrite of the whole file.
  namespace fs = std::filesystem;
  int files = 0;
  for (const char* folder : {"scenes", "templates", "clips"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(SHELTER_SOURCE_DIR) / "assets" / folder)) {
      if (entry.path().extension() != ".json") continue;
      ++files;
      std::ifstream in(entry.path(), std::ios::binary);
      ASSERT_TRUE(in) << entry.path();
      std::ostringstream text;
      text << in.rdbuf();
      EXPECT_EQ(CanonicalJson::Write(Json::parse(text.str())), text.str())
          << entry.path() << " is not in the canonical layout: run shelter-design format on it";
    }
  }
  EXPECT_GT(files, 10);
}

}  // namespace
}  // namespace shelter::design
