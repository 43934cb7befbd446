/*
 * Checks the file helpers against real files in a temporary folder made anew for each test that
 * needs one. ReplaceText goes through a temporary file beside the target, so several tests look at
 * what is left behind: after a success no temporary, after a failure the previous content. Errors
 * arrive as FileError, and their text must name the path concerned.
 */
#include "engine/platform/FileStore.h"

#include "engine/platform/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace shelter {
namespace {

using ::testing::HasSubstr;
using testing::TempFolder;

TEST(FileStore, JoinPathPutsOneSeparatorBetweenFolderAndName) {
  struct Case {
    const char* folder;
    const char* name;
    const char* joined;
  };
  // A separator is added only where the folder lacks one, and an empty folder adds none, since
  // "/save.txt" would point at the root.
  const Case cases[] = {{"data", "save.txt", "data/save.txt"},
                        {"data/", "save.txt", "data/save.txt"},
                        {"/", "save.txt", "/save.txt"},
                        {"", "save.txt", "save.txt"}};
  for (const Case& c : cases) EXPECT_EQ(FileStore::JoinPath(c.folder, c.name), c.joined) << c.folder;
}

TEST(FileStore, ExistsForFilesAndFoldersButNotForMissingPaths) {
  TempFolder folder;
  folder.Write("a.txt", "x");
  EXPECT_TRUE(FileStore::Exists(folder / "a.txt"));
  EXPECT_TRUE(FileStore::Exists(folder.path()));
  EXPECT_FALSE(FileStore::Exists(folder / "missing.txt"));
  // A path that goes on below a plain file is reported as missing and does not throw.
  EXPECT_FALSE(FileStore::Exists(folder / "a.txt/below"));
}

TEST(FileStore, ReplaceTextCreatesThenReplacesWholeAndLeavesNoTemporary) {
  TempFolder folder;
  const std::string path = folder / "save.txt";
  // The first text is the longer one, so if the file were overwritten in place its tail would show
  // up after the second.
  FileStore::ReplaceText(path, "first, and longer than the second");
  EXPECT_EQ(FileStore::ReadText(path), "first, and longer than the second");
  // The explicit length of 7 keeps the zero byte and what follows it, which a plain C string would
  // cut off after "se".
  FileStore::ReplaceText(path, std::string("se\0cond", 7));
  EXPECT_EQ(FileStore::ReadText(path), std::string("se\0cond", 7));
  EXPECT_EQ(folder.EntryCount(), 1u);
}

TEST(FileStore, FailedReplaceKeepsThePreviousFileAndNamesThePath) {
  TempFolder folder;
  const std::string path = folder / "save.txt";
  folder.Write("save.txt", "previous");
  // A folder where the temporary file would go makes the write fail before the rename.
  std::filesystem::create_directory(FileStore::TemporaryPathFor(path));
  try {
    FileStore::ReplaceText(path, "new");
    FAIL() << "expected a FileError";
  } catch (const FileError& e) {
    // The path that failed is that of the temporary file, so the message names it and not just the
    // target.
    EXPECT_THAT(e.what(), HasSubstr("save.txt.tmp"));
  }
  EXPECT_EQ(folder.Read("save.txt"), "previous");
}

// Two processes writing one file each use a temporary of their own; the temporaries a
// killed run leaves behind are recognised by name and nothing else is.
TEST(FileStore, TemporariesAreNamedForTheirWriterAndStrayOnesAreRemoved) {
  TempFolder folder;
  const std::string temporary = FileStore::TemporaryPathFor(folder / "save.txt");
  // The process id ends the name: process 123 saving save.txt would use save.txt.tmp-123.
  EXPECT_EQ(temporary, folder / "save.txt.tmp-" + std::to_string(::getpid()));

  // A stray name needs something before ".tmp-" and nothing but digits after it. Thus ".tmp-12"
  // lacks the file name, "save.txt.tmp-" the digits, and "12a" has a letter too many.
  const struct {
    const char* name;
    bool stray;
  } entries[] = {
      {"save.txt.tmp-123", true},       {"preferences.json.tmp-98765", true}, {"save.txt", false},
      {"save.txt.tmp", false},          {"save.txt.tmp-", false},             {"save.txt.tmp-12a", false},
      {".tmp-12", false},               {"save.txt.damaged-20261224-081200", false},
  };
  for (const auto& e : entries) {
    folder.Write(e.name, "x");
    EXPECT_EQ(FileStore::IsTemporaryName(e.name), e.stray) << e.name;
  }
  // A matching name one level down must survive, as the removal does not go into subfolders.
  std::filesystem::create_directories(folder / "below");
  folder.Write("below/save.txt.tmp-5", "x");

  std::vector<std::string> removed = FileStore::RemoveStrayTemporaries(folder.path());
  // Sorted because the order in which a folder lists its entries is not fixed.
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, (std::vector<std::string>{"preferences.json.tmp-98765", "save.txt.tmp-123"}));
  for (const auto& e : entries) EXPECT_EQ(folder.Has(e.name), !e.stray) << e.name;
  EXPECT_TRUE(folder.Has("below/save.txt.tmp-5"));
}

TEST(FileStore, ReplaceInAFolderThatIsAFileFails) {
  TempFolder folder;
  folder.Write("not-a-folder", "x");
  EXPECT_THROW(FileStore::ReplaceText(folder / "not-a-folder/save.txt", "x"), FileError);
  EXPECT_EQ(folder.Read("not-a-folder"), "x");
}

TEST(FileStore, ReadingWhatIsNoReadableFileFailsWithThePathAndReason) {
  TempFolder folder;
  std::filesystem::create_directory(folder / "dir");
  for (const std::string& path : {folder / "missing.txt", folder / "dir"}) {
    try {
      FileStore::ReadText(path);
      // ADD_FAILURE lets the loop go on to the next path, where FAIL would end the whole test.
      ADD_FAILURE() << "expected a FileError for " << path;
    } catch (const FileError& e) {
      EXPECT_THAT(e.what(), HasSubstr(path));
    }
  }
}

TEST(FileStore, CreateFoldersMakesEveryMissingLevelAndNamesWhatIsInTheWay) {
  TempFolder folder;
  const struct {
    // The list runs in order in one folder: "b/c/e/" finds "b/c" already there and ends in a
    // separator, and the second "a" exists in full, which is no error.
    std::string path;
  } made[] = {{folder / "a"}, {folder / "b/c/d"}, {folder / "b/c/e/"}, {folder / "a"}};
  for (const auto& c : made) {
    FileStore::CreateFolders(c.path);
    EXPECT_TRUE(std::filesystem::is_directory(c.path)) << c.path;
  }
  folder.Write("file", "x");
  // The file blocks both as the last level and as one on the way, and the message has to contain
  // its path in each case.
  for (const std::string& blocked : {folder / "file", folder / "file/below"}) {
    try {
      FileStore::CreateFolders(blocked);
      ADD_FAILURE() << "expected a FileError for " << blocked;
    } catch (const FileError& e) {
      EXPECT_THAT(e.what(), HasSubstr(folder / "file"));
    }
  }
  EXPECT_EQ(folder.Read("file"), "x");
}

TEST(FileStore, DamagedNamesCarryTheUtcTimeAndMoveAsideNeverOverwrites) {
  TempFolder folder;
  const std::string name = FileStore::DamagedName(folder / "save.txt");
  ASSERT_EQ(name.rfind(folder / "save.txt.damaged-", 0), 0u);
  // Eight digits of date, a dash and six of time make 15 characters, with the dash at index 8.
  const std::string stamp = name.substr((folder / "save.txt.damaged-").size());
  EXPECT_EQ(stamp.size(), 15u);  // 20261224-081500
  EXPECT_EQ(stamp[8], '-');
  folder.Write("save.txt", "first");
  EXPECT_EQ(FileStore::MoveAside(folder / "save.txt", name), name);
  folder.Write("save.txt", "second");
  // The same name is asked for again while it is taken, so the second file gets "-2" and the
  // returned path tells the caller where it went.
  EXPECT_EQ(FileStore::MoveAside(folder / "save.txt", name), name + "-2");
  // The name is a full path but Read takes one relative to the folder, so the folder and its
  // separator are cut off.
  EXPECT_EQ(folder.Read(name.substr(folder.path().size() + 1)), "first");
  EXPECT_EQ(folder.Read(name.substr(folder.path().size() + 1) + "-2"), "second");
  EXPECT_FALSE(folder.Has("save.txt"));
}

}  // namespace
}  // namespace shelter
