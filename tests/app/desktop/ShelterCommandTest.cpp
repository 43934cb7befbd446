// The `shelter` command on a virtual display: three seconds of the bundled shelter and
// the PNG of the last frame. Skipped where xvfb-run is not installed.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The shell's own lookup exits with 0 when the program is on the path, so nothing is started just
// to find out.
bool HaveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// Pixels run row by row from the top left, packed with red in the low byte, then green, then blue.
// Alpha is left out, so it cannot make two pixels differ.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
};

bool Load(const fs::path& path, Picture& out) {
  int n = 0;
  // The last argument forces four bytes per pixel whatever the file holds, which the i * 4 steps
  // below rely on. The file's own channel count goes to n and is not used.
  unsigned char* data = stbi_load(path.string().c_str(), &out.width, &out.height, &n, 4);
  if (!data) return false;
  const std::size_t count = static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height);
  out.pixels.resize(count);
  for (std::size_t i = 0; i < count; ++i)
    out.pixels[i] = data[i * 4] | (data[i * 4 + 1] << 8) | (data[i * 4 + 2] << 16);
  stbi_image_free(data);
  return true;
}

class ShelterCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveXvfb()) GTEST_SKIP() << "xvfb-run is not installed";
    // The process id and test name keep tests that run at the same time out of each other's
    // folders.
    dir = fs::temp_directory_path() / ("shelter_desktop_" + std::to_string(::getpid()) +
                                       "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
  }
  void TearDown() override {
    // A failed test keeps its folder, so the log, output and pictures can be looked at. The path
    // is still empty when SetUp skipped the test.
    if (!dir.empty() && !::testing::Test::HasFailure()) fs::remove_all(dir);
  }

  // Runs the program on a virtual screen of its own and returns its exit code. Calls within one
  // test share the data folder, so a later run starts from what the earlier one left, and out.txt
  // holds the output of the latest run.
  int Run(const std::string& args) const {
    const std::string command = "xvfb-run -a -s \"-screen 0 1280x720x24\" \"" SHELTER_DESKTOP_EXE "\" --data-dir \"" +
                                (dir / "data").string() + "\" --log \"" + (dir / "log.txt").string() + "\" " + args +
                                " > \"" + (dir / "out.txt").string() + "\" 2>&1";
    const int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code. An abnormal end gives -1, which cannot
    // pass for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // The draw calls the renderer logged for the last frame; -1 when it logged none.
  long LastFrameDrawCalls() const {
    std::ifstream log(dir / "log.txt");
    std::string line;
    long calls = -1;
    while (std::getline(log, line)) {
      // In "x: 42 draw calls" the first search gives 5 and the colon is at 1, so the number starts
      // at 3 and is 5 - 1 - 2 = 2 characters long. The backward search finds the ": " nearest the
      // number even if the line has earlier ones. Later matches overwrite earlier ones, which
      // leaves the last frame's count.
      const auto at = line.find(" draw calls");
      const auto colon = line.rfind(": ", at);
      if (at != std::string::npos && colon != std::string::npos)
        calls = std::stol(line.substr(colon + 2, at - colon - 2));
    }
    return calls;
  }

  fs::path dir;
};

TEST_F(ShelterCommand, WritesTheLastFrameAsAPng) {
  const fs::path shot = dir / "shot.png";
  ASSERT_EQ(Run("--seconds 3 --screenshot \"" + shot.string() + "\""), 0);
  Picture picture;
  ASSERT_TRUE(Load(shot, picture)) << "no readable PNG at " << shot;
  EXPECT_EQ(picture.width, 1280);
  EXPECT_EQ(picture.height, 720);
  const long calls = LastFrameDrawCalls();
  ASSERT_GE(calls, 0) << "the renderer logged no frame";
  // With no draw calls a plain frame is the right result, so counting colours would prove nothing.
  if (calls == 0) GTEST_SKIP() << "the bundled scene has nothing to draw yet";
  const std::set<std::uint32_t> colours(picture.pixels.begin(), picture.pixels.end());
  EXPECT_GT(colours.size(), 8u) << "the frame is (nearly) one colour";
}

TEST_F(ShelterCommand, ScriptedKeysChangeThePicture) {
  const fs::path still = dir / "still.png";
  const fs::path moved = dir / "moved.png";
  // The temporary stream closes at the end of this statement, so the script is on disk before the
  // program reads it.
  std::ofstream(dir / "right.txt") << "0.2 key right down\n";
  // Both runs share the seed and length, leaving the held key as the intended difference between
  // the pictures.
  ASSERT_EQ(Run("--seconds 2 --seed 1 --screenshot \"" + still.string() + "\""), 0);
  ASSERT_EQ(Run("--seconds 2 --seed 1 --input \"" + (dir / "right.txt").string() + "\" --screenshot \"" +
                moved.string() + "\""),
            0);
  if (LastFrameDrawCalls() == 0) GTEST_SKIP() << "the bundled scene has nothing to draw yet";
  Picture a;
  Picture b;
  ASSERT_TRUE(Load(still, a));
  ASSERT_TRUE(Load(moved, b));
  ASSERT_EQ(a.pixels.size(), b.pixels.size());
  std::size_t differing = 0;
  // Each comparison adds 0 or 1. The threshold of 500 is a tiny part of the 921600 pixels in a
  // 1280 x 720 frame.
  for (std::size_t i = 0; i < a.pixels.size(); ++i) differing += a.pixels[i] != b.pixels[i];
  EXPECT_GT(differing, 500u) << "walking right should show in the frame";
}

// A file that cannot be opened reads as an empty string. Two missing files would therefore compare
// equal, so the playback test also checks that the windowed run's dump and save are not empty.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A windowed session, driven by scripted keys and drags and with whatever the window
// itself receives, is recorded; played back headless it gives the same game.
TEST_F(ShelterCommand, ARecordedSessionPlaysBackHeadlessToTheSameSaveAndDump) {
  std::ofstream(dir / "drive.txt") << "0.2 key right down\n0.9 key right up\n1.0 pointer down 640 360\n"
                                      "1.1 pointer move 640 460\n1.6 pointer move 540 400\n2.0 pointer up 540 400\n"
                                      "2.1 focus lost\n2.2 focus gained\n2.3 key up down\n";
  const fs::path record = dir / "session.txt";
  ASSERT_EQ(Run("--seconds 3 --input \"" + (dir / "drive.txt").string() + "\" --record \"" + record.string() +
                "\" --dump-state \"" + (dir / "window-dump.json").string() + "\""),
            0)
      << ReadAll(dir / "out.txt");
  const std::string recorded = ReadAll(record);
  // Frame times in a window vary, so the recording has to carry them along with the input for
  // playback to take the same steps.
  ASSERT_NE(recorded.find(" dt "), std::string::npos) << recorded.substr(0, 500);
  ASSERT_NE(recorded.find("key right down"), std::string::npos);

  // A folder of its own, without the windowed run's save, so that playback starts as empty as the
  // session did.
  fs::create_directories(dir / "replay");
  // No --seconds here: the length of the run has to come from the recording. Headless, it needs no
  // virtual display either.
  const std::string replay = "\"" SHELTER_DESKTOP_EXE "\" --headless --data-dir \"" + (dir / "replay").string() +
                             "\" --input \"" + record.string() + "\" --dump-state \"" +
                             (dir / "replay-dump.json").string() + "\" > \"" + (dir / "replay-out.txt").string() +
                             "\" 2>&1";
  ASSERT_EQ(std::system(replay.c_str()), 0) << ReadAll(dir / "replay-out.txt");
  const std::string windowDump = ReadAll(dir / "window-dump.json");
  EXPECT_NE(windowDump, "");
  EXPECT_EQ(ReadAll(dir / "replay-dump.json"), windowDump);
  EXPECT_NE(ReadAll(dir / "data" / "save.txt"), "");
  EXPECT_EQ(ReadAll(dir / "replay" / "save.txt"), ReadAll(dir / "data" / "save.txt"));
}

}  // namespace
