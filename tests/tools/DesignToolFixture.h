#pragma once
// Scene files in a folder of their own and `shelter-design` run on them in process, with
// the game's registrations (plus the level's, should a test run before they land).
#include "app/Registration.h"
#include "design/DesignCommand.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "game/junk/Junk.h"
#include "game/levels/GameLevel.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace shelter::design::test {

namespace fs = std::filesystem;

inline const ComponentRegistry& ToolRegistry() {
  static ComponentRegistry registry;
  static const bool filled = [] {
    app::RegisterComponents(registry);
    if (!registry.Find("GameLevel")) {
      registry.Add<game::GameLevel>()
          .Field("LevelIndex", &game::GameLevel::LevelIndex)
          .Field("junks", &game::GameLevel::junks)
          .Field("levelBounds", &game::GameLevel::levelBounds)
          .Field("JunkCount", &game::GameLevel::JunkCount)
          .Field("BuildingsCount", &game::GameLevel::BuildingsCount)
          .Field("totalHealth", &game::GameLevel::totalHealth)
          .Field("totalReward", &game::GameLevel::totalReward)
          .Field("totalBuildingPrice", &game::GameLevel::totalBuildingPrice);
    }
    return true;
  }();
  (void)filled;
  return registry;
}

struct DesignRun {
  int status = -1;
  std::string out;
  std::string err;
};

class DesignToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = fs::temp_directory_path() / (std::string("shelter_design_") + info->test_suite_name() + "_" + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    if (!HasFailure()) fs::remove_all(dir);
  }

  std::string Write(const std::string& name, const std::string& text) const {
    const fs::path path = dir / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  static nlohmann::ordered_json ReadJson(const std::string& path) { return nlohmann::ordered_json::parse(Read(path)); }


 public:
  static DesignRun Run(std::vector<std::string> args) {
    args.insert(args.begin(), "shelter-design");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    std::ostringstream out;
    std::ostringstream err;
    DesignRun run;
    run.status = RunDesign(static_cast<int>(argv.size()), argv.data(), out, err, ToolRegistry());
    run.out = out.str();
    run.err = err.str();
    return run;
  }

 protected:
  fs::path dir;
};

}  // namespace shelter::design::test
