// The debug drawing on a virtual display: a scene whose only gizmo is a scatter zone's
// purple rectangle, drawn with --debug-draw and absent without it. Skipped where xvfb-run
// is not installed.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr const char* kScene = R"({
  "objects": [
    { "name": "SceneContext", "components": [{ "type": "SceneContext" }, { "type": "MainSceneInstaller" }] },
    { "name": "Main Camera", "position": [0, 8, -8], "rotation": [45, 0, 0], "components": [{ "type": "Camera", "isMain": true }] },
    { "name": "Zone", "components": [{ "type": "PrefabsPlacementZone", "Count": 0, "ZoneWidth": 6, "ZoneLength": 6 }] }
  ]
})";

class DebugDrawCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    dir = fs::temp_directory_path() / ("shelter_debug_draw_" + std::to_string(::getpid()) + "_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream scene(dir / "zone.json");
    scene << kScene;
    ASSERT_TRUE(scene.flush()) << "cannot write " << (dir / "zone.json");
  }
  void TearDown() override {
    if (!dir.empty() && !HasFailure()) fs::remove_all(dir);
  }

  // Pixels of the zone's purple in the screenshot of one second with these options.
  long PurplePixels(const std::string& options, const std::string& run) const {
    // A data folder per run: a game holds its folder while it runs.
    const fs::path folder = dir / ("data-" + run);
    fs::create_directories(folder);
    const fs::path shot = dir / (run + ".png");
    const std::string command = "xvfb-run -a -s \"-screen 0 640x360x24\" \"" SHELTER_DESKTOP_EXE "\" --screen 640x360 --scene \"" +
                                (dir / "zone.json").string() + "\" --data-dir \"" + folder.string() +
                                "\" --seconds 1 --screenshot \"" + shot.string() + "\" " + options + " > \"" +
                                (dir / (run + ".txt")).string() + "\" 2>&1";
    const int status = std::system(command.c_str());
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    int w = 0;
    int h = 0;
    int n = 0;
    unsigned char* data = stbi_load(shot.string().c_str(), &w, &h, &n, 3);
    if (!data) return -1;
    long purple = 0;
    for (long i = 0; i < static_cast<long>(w) * h; ++i) {
      const unsigned char* p = data + i * 3;
      purple += p[0] > 150 && p[1] < 120 && p[2] > 170;
    }
    stbi_image_free(data);
    return purple;
  }

  fs::path dir;
};

TEST_F(DebugDrawCommand, TheOptionDrawsTheGizmosAndTheyAreOffByDefault) {
  const long without = PurplePixels("", "without");
  const long with = PurplePixels("--debug-draw", "with");
  ASSERT_GE(without, 0) << "the run failed; see " << (dir / "without.txt");
  ASSERT_GE(with, 0) << "the run failed; see " << (dir / "with.txt");
  EXPECT_EQ(without, 0);
  // Four edges of a 6 x 6 rectangle seen from eight units away: well over a hundred pixels.
  EXPECT_GT(with, 100);
}

}  // namespace
