// When the store reads and writes, through a real main scene over a temporary data folder.
#include "engine/platform/FileStore.h"
#include "engine/platform/PlayerNotice.h"
#include "engine/platform/TempFolder.h"
#include "game/persistence/SaveTestWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace shelter::game {
namespace {

using ::testing::HasSubstr;
using namespace testing;

// Searching backwards from position 0 can only match at the very start, so this tests for a prefix
// without scanning the line.
bool HasErrorStartingWith(const LogCapture& log, const std::string& prefix) {
  for (const auto& line : log.Lines())
    if (line.level == LogLevel::Error && line.text.rfind(prefix, 0) == 0) return true;
  return false;
}

// Counts lines, not occurrences: the condition adds 1 for an error line that holds the text at
// least once, and 0 otherwise.
int ErrorsContaining(const LogCapture& log, const std::string& text) {
  int n = 0;
  for (const auto& line : log.Lines()) n += line.level == LogLevel::Error && line.text.find(text) != std::string::npos;
  return n;
}

class SaveHolderTest : public ::testing::Test {
 protected:
  // Starts the world with one junk object, saved as "junk-1" under the handler guid. The reference
  // points into the world's scene and must not be used once that scene is reset.
  JunkStandIn& StartWithJunk(SaveWorld& world, const std::string& guid = "level") {
    JunkStandIn* junk = nullptr;
    world.Start([&](Scene&) { junk = &AddStandIn<JunkStandIn>(world.AddHandler(guid), "Junk", "junk-1"); });
    return *junk;
  }
  nlohmann::ordered_json SavedJson() const { return nlohmann::ordered_json::parse(folder.Read("save.txt")); }

  shelter::testing::TempFolder folder;
  // Captures from before the world starts, so lines from the start itself can be checked too.
  LogCapture log;
};

TEST_F(SaveHolderTest, FirstRunHasNoFileUntilTheAutosaveAfter45Seconds) {
  SaveWorld world(folder.path());
  StartWithJunk(world).value = true;
  EXPECT_TRUE(log.Contains("Save holder initialized"));
  EXPECT_TRUE(log.Contains("Profile initialization"));
  // Stops half a second short of the autosave; the next step reaches 44.5 + 0.5 = 45 seconds.
  world.RunSeconds(44.5f);
  EXPECT_FALSE(folder.Has("save.txt"));
  world.RunSeconds(0.5f);
  world.holder().WaitForWrites();
  ASSERT_TRUE(folder.Has("save.txt"));
  EXPECT_EQ(log.Count("Auto save"), 1);
  const auto saved = SavedJson()["Data"];
  EXPECT_TRUE(saved["global"].contains("inventory"));
  EXPECT_TRUE(saved["global"].contains("Player_profile"));
  EXPECT_EQ(saved["level"]["junk-1"]["IsCleared"], true);
  // The autosave repeats: a second one comes 45 seconds after the first.
  world.RunSeconds(45.f);
  EXPECT_EQ(log.Count("Auto save"), 2);
}

TEST_F(SaveHolderTest, FocusLossWritesOnceAndFocusGainReappliesWithoutReadingTheFile) {
  SaveWorld world(folder.path());
  JunkStandIn& junk = StartWithJunk(world);
  junk.value = true;
  world.app.NotifyFocus(false);
  EXPECT_TRUE(log.Contains("On app focus false. Save game data."));
  EXPECT_EQ(junk.writes, 1);
  world.holder().WaitForWrites();
  // Were the file read again, this would come back instead of what the loss wrote.
  folder.Write("save.txt", "{}");
  // Changes the scene object alone. The focus gain has to put back the true that the focus loss
  // gathered into the store's memory.
  junk.value = false;
  world.app.NotifyFocus(true);
  EXPECT_TRUE(log.Contains("On app focus true. Load game data."));
  EXPECT_TRUE(junk.value);
  // Gaining focus must not gather: the count stays at the one write from the loss, and the file is
  // left as it is.
  EXPECT_EQ(junk.writes, 1);
  EXPECT_EQ(folder.Read("save.txt"), "{}");
}

TEST_F(SaveHolderTest, QuittingWritesForTheQuitAndAgainAtTeardown) {
  SaveWorld world(folder.path());
  JunkStandIn& junk = StartWithJunk(world);
  world.app.NotifyQuit();
  EXPECT_TRUE(log.Contains("On app quit. Save game data"));
  EXPECT_EQ(junk.writes, 1);
  world.holder().WaitForWrites();
  EXPECT_EQ(SavedJson()["Data"]["level"]["junk-1"]["IsCleared"], false);
  // Changed after the save for the quit, so only a second gathering at teardown can bring true
  // into the file. There is no WaitForWrites after the reset: the teardown itself must not return
  // before its write is done.
  junk.value = true;
  world.scene.reset();
  EXPECT_EQ(SavedJson()["Data"]["level"]["junk-1"]["IsCleared"], true);
}

TEST_F(SaveHolderTest, ForcedSaveKeepsRecordsOfObjectsAbsentFromTheScene) {
  // A record whose handler and object don't exist in the scene started below.
  folder.Write("save.txt", R"({"$type": "SaveHolder+SaveData, Shelter", "Data": {"elsewhere": {"far-junk": {"$type": "Junk+JunkState, Shelter", "IsCleared": true}}}})");
  SaveWorld world(folder.path());
  StartWithJunk(world);
  world.holder().ForceSave();
  world.holder().WaitForWrites();
  EXPECT_TRUE(log.Contains("Forced save"));
  // A save gathers into the loaded data and doesn't build it anew, so records nobody in this scene
  // owns survive beside the new ones.
  EXPECT_EQ(SavedJson()["Data"]["elsewhere"]["far-junk"]["IsCleared"], true);
  EXPECT_TRUE(SavedJson()["Data"].contains("level"));
}

// A file that is no save is never written over: its bytes go aside under a name of their
// own, the session starts anew and its progress is saved and reloads.
TEST_F(SaveHolderTest, AFileThatIsNoSaveIsKeptAsideByteForByteAndTheSessionSavesAnew) {
  // A save cut off in the middle, JSON without a tag, a proper record that is no store, and raw
  // bytes. The length of 10 is needed for the last one, since its leading zero byte would
  // otherwise end the string at once.
  const std::string cases[] = {
      R"({"$type": "SaveHolder+SaveData, Shelter", "Data": {"level": {"junk-1": {"$type": "Junk+JunkState, Shel)",
      R"({"a":"b"})",
      R"({"$type": "Junk+JunkState, Shelter", "IsCleared": true})",
      std::string("\0\xff\xfe binary", 10),
  };
  for (const std::string& damaged : cases) {
    SCOPED_TRACE(damaged);
    shelter::testing::TempFolder here;
    here.Write("save.txt", damaged);
    LogCapture lines;
    {
      SaveWorld world(here.path());
      JunkStandIn& junk = StartWithJunk(world);
      // The junk still gets its one read at the start, so a damaged file doesn't keep objects from
      // being set up.
      EXPECT_EQ(junk.reads, 1);
      junk.value = true;
      world.QuitAndTearDown();
    }
    std::vector<std::string> aside;
    for (const auto& entry : std::filesystem::directory_iterator(here.path()))
      if (entry.path().filename().string().rfind("save.txt.damaged-", 0) == 0) aside.push_back(entry.path().string());
    // Exactly one copy: the later saves of the session must not put anything aside again. Its name
    // holds the time, so it has to be found by its prefix.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(FileStore::ReadText(aside[0]), damaged);
    EXPECT_TRUE(HasErrorStartingWith(lines, "Can't load save file " + here / "save.txt" + ": "));
    EXPECT_EQ(ErrorsContaining(lines, "Kept it as " + aside[0] + "; this session saves anew"), 1);
    EXPECT_EQ(ErrorsContaining(lines, "Save failed"), 0);

    // The second session starts from the file the first one wrote, and neither its load nor its
    // saves may touch the copy.
    SaveWorld again(here.path());
    JunkStandIn& junk = StartWithJunk(again);
    EXPECT_TRUE(junk.value);
    again.QuitAndTearDown();
    EXPECT_EQ(FileStore::ReadText(aside[0]), damaged);
  }
}

TEST_F(SaveHolderTest, ADamagedFileAlreadyKeptAsideIsNeverReplaced) {
  // Within one second both get the same time in their name.
  for (const char* text : {"first damage", "second damage"}) {
    folder.Write("save.txt", text);
    SaveWorld world(folder.path());
    StartWithJunk(world);
    // The session leaves a proper save behind, which the next round overwrites with new damage.
    world.QuitAndTearDown();
  }
  std::vector<std::string> kept;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    if (entry.path().filename().string().rfind("save.txt.damaged-", 0) == 0) kept.push_back(FileStore::ReadText(entry.path()));
  // A directory is listed in no particular order, so the texts are sorted before the comparison.
  std::sort(kept.begin(), kept.end());
  EXPECT_EQ(kept, (std::vector<std::string>{"first damage", "second damage"}));
}

TEST_F(SaveHolderTest, AnUnreadableFileIsReportedToTheAskerAndLeftAlone) {
  // A folder in place of the file exists but can't be read as text. Unlike a damaged file it isn't
  // put aside, since nobody knows what it holds.
  std::filesystem::create_directory(folder / "save.txt");
  SaveWorld world(folder.path());
  world.Start();
  EXPECT_FALSE(world.holder().IsLoaded());
  // The start got through the failed load with a log line, but a direct question must throw:
  // answering "absent" would look like a new game.
  EXPECT_THROW(world.holder().LoadSaveData<Junk::JunkState>("level", "junk-1"), SaveFileError);
  EXPECT_TRUE(HasErrorStartingWith(log, "Can't load save file"));
  // Saving without having loaded would replace data that was never seen, so the save fails for the
  // same reason as the load.
  world.holder().ForceSave();
  EXPECT_TRUE(HasErrorStartingWith(log, "Save failed: Can't load save file"));
  EXPECT_EQ(ErrorsContaining(log, "; progress is not being saved"), 1);
  EXPECT_TRUE(std::filesystem::is_directory(folder / "save.txt"));
}

TEST_F(SaveHolderTest, AFailedWriteIsLoggedAndTheNextTriggerWritesTheWholeFile) {
  SaveWorld world(folder.path());
  StartWithJunk(world).value = true;
  const std::string temporary = FileStore::TemporaryPathFor(world.holder().SavePath());
  // A folder at the path of the temporary file makes creating that file fail, before save.txt
  // itself comes into play.
  std::filesystem::create_directory(temporary);
  world.holder().ForceSave();
  world.holder().WaitForWrites();
  EXPECT_TRUE(HasErrorStartingWith(log, "Save failed: Can't create " + temporary + ": "));
  EXPECT_FALSE(folder.Has("save.txt"));
  std::filesystem::remove(temporary);
  // Nothing has changed in the game since the failure, so this shows that a failed write isn't
  // mistaken for a done one.
  world.app.NotifyFocus(false);
  world.holder().WaitForWrites();
  EXPECT_EQ(SavedJson()["Data"]["level"]["junk-1"]["IsCleared"], true);
  EXPECT_TRUE(SavedJson()["Data"]["global"].contains("Player_profile"));
}

TEST_F(SaveHolderTest, ADataFolderThatCannotHoldFilesOnlyLogs) {
  // A plain file serves as the data folder, so nothing can be created beneath it and the system
  // answers "Not a directory".
  folder.Write("file", "x");
  SaveWorld world(folder / "file");
  StartWithJunk(world);
  world.QuitAndTearDown();
  // Two attempts, one for the quit and one at teardown. Both are logged and neither throws out of
  // the shutdown.
  EXPECT_EQ(log.Count("Save failed: Can't create " + FileStore::TemporaryPathFor(folder / "file/save.txt") +
                      ": Not a directory; progress is not being saved"),
            2);
  // The player hears of it once, however often it fails.
  EXPECT_EQ(PlayerNotice::Take(), std::string(SaveHolder::kNotSavingNotice));
  // Take hands the notice over and clears it, so the second failure would show here if it had
  // posted another one.
  EXPECT_EQ(PlayerNotice::Take(), std::nullopt);
}

TEST_F(SaveHolderTest, AStoreNobodyAskedWritesNoFile) {
  Application app;
  app.persistentDataPath = folder.path();
  Scene scene(app);
  Container container(scene);
  // Wired by hand instead of through SaveWorld, so that no profile or handler exists that would
  // ask the store for a record and make it load.
  container.Bind<MessageBroker>().FromNew();
  container.Bind<SaveHolder>().FromFactory([](Container& c) {
    return std::make_unique<SaveHolder>(c.scene().app(), c.scene().timers());
  });
  SaveHolder& holder = container.Resolve<SaveHolder>();
  holder.Initialize();
  // This, the quit and Dispose would each save otherwise. With nothing loaded there is nothing to
  // write, and writing an empty store could replace a real file.
  holder.ForceSave();
  app.NotifyQuit();
  holder.Dispose();
  EXPECT_FALSE(holder.IsLoaded());
  EXPECT_EQ(folder.EntryCount(), 0u);
}

TEST_F(SaveHolderTest, DisposeEndsTheTriggers) {
  SaveWorld world(folder.path());
  JunkStandIn& junk = StartWithJunk(world);
  world.holder().Dispose();
  // Dispose saves one last time itself, which accounts for the single write.
  EXPECT_EQ(junk.writes, 1);
  world.app.NotifyFocus(false);
  // Runs past the 45 seconds of the autosave. A timer or focus callback still attached would raise
  // the count to 2 or more.
  world.RunSeconds(46.f);
  EXPECT_EQ(junk.writes, 1);
}

}  // namespace
}  // namespace shelter::game
