/*
 * Runs the design tool inside the test process and gives each test an empty folder for its files.
 * A test writes a scene into the folder, passes its path to Run, and then looks at the returned
 * status and texts or reads the file back. Run is static and public, so plain tests that need no
 * folder can call it too.
 */
#pragma once
// Scene files in a folder of their own and `shelter-design` run on them in process, with
// the game's registrations.
#include "app/Registration.h"
#include "design/DesignCommand.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include <unistd.h>

namespace shelter::design::test {

namespace fs = std::filesystem;

inline const ComponentRegistry& ToolRegistry() { return app::SharedRegistry(); }

struct DesignRun {
  int status = -1;
  std::string out;
  std::string err;
};

class DesignToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test's names keep test processes that run side by side out of each
    // other's folders.
    dir = fs::temp_directory_path() / (std::string("shelter_design_") + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    // After a failure the files stay for a look at them.
    if (!HasFailure()) fs::remove_all(dir);
  }

  std::string Write(const std::string& name, const std::string& text) const {
    const fs::path path = dir / name;
    // The stream is a temporary, closed when the statement ends, so the text is written out before
    // the path is handed back.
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
  static DesignRun Run(std::vector<std::string> args) { return Run(ToolRegistry(), std::move(args)); }
  static DesignRun Run(const ComponentRegistry& registry, std::vector<std::string> args) {
    // The parser takes the first argument for the program's name. It goes in before the pointers
    // below are taken, because an insertion can move the strings they point into.
    args.insert(args.begin(), "shelter-design");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    std::ostringstream out;
    std::ostringstream err;
    DesignRun run;
    run.status = RunDesign(static_cast<int>(argv.size()), argv.data(), out, err, registry);
    run.out = out.str();
    run.err = err.str();
    return run;
  }

 protected:
  fs::path dir;
};

}  // namespace shelter::design::test
