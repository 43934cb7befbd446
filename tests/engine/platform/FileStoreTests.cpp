#include "engine/platform/FileStore.h"

#include "engine/platform/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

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
  EXPECT_FALSE(FileStore::Exists(folder / "a.txt/below"));
}

TEST(FileStore, ReplaceTextCreatesThenReplacesWholeAndLeavesNoTemporary) {
  TempFolder folder;
  const std::string path = folder / "save.txt";
  FileStore::ReplaceText(path, "first, and longer than the second");
  EXPECT_EQ(FileStore::ReadText(path), "first, and longer than the second");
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
    EXPECT_THAT(e.what(), HasSubstr("save.txt.tmp"));
  }
  EXPECT_EQ(folder.Read("save.txt"), "previous");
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
      ADD_FAILURE() << "expected a FileError for " << path;
    } catch (const FileError& e) {
      EXPECT_THAT(e.what(), HasSubstr(path));
    }
  }
}

}  // namespace
}  // namespace shelter
