/*
 * Checks who may hold a DataFolderLock: one object at a time inside a process, and one process at
 * a time across a fork. Tests work in a fresh TempFolder, so they share no state. A refused lock
 * shows up as an exception from the constructor, DataFolderBusy for a held folder and FileError
 * for a missing one.
 */
#include "engine/platform/DataFolderLock.h"

#include "engine/platform/FileStore.h"
#include "engine/platform/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <optional>

namespace shelter {
namespace {

using ::testing::HasSubstr;
using testing::TempFolder;

TEST(DataFolderLock, OneHolderAtATimeAndFreeAgainWhenReleased) {
  TempFolder folder;
  folder.Write("save.txt", "kept");
  // The optional lets reset() end this lock partway through the test.
  std::optional<DataFolderLock> first(std::in_place, folder.path());
  try {
    DataFolderLock second(folder.path());
    FAIL() << "a second lock on a held folder";
  } catch (const DataFolderBusy& e) {
    EXPECT_THAT(e.what(), HasSubstr(folder.path()));
    EXPECT_THAT(e.what(), HasSubstr("in use by another game"));
  }
  // Locking creates nothing in the folder.
  EXPECT_EQ(folder.EntryCount(), 1u);
  first.reset();
  const DataFolderLock again(folder.path());
  EXPECT_TRUE(again.locked());
}

// Another process sees the lock, and a holder that dies (killed: no destructor runs)
// leaves the folder free.
TEST(DataFolderLock, HeldAcrossProcessesUntilTheHolderDies) {
  TempFolder folder;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  // The child stays in this block until it is killed, so it never runs the parent's checks or the
  // TempFolder destructor, which would delete the folder.
  if (child == 0) {
    DataFolderLock held(folder.path());
    const char done = 1;
    (void)!::write(ready[1], &done, 1);
    for (;;) ::pause();
  }
  char done = 0;
  // Blocks until the child's byte arrives, which is sent after its lock is taken; without the wait
  // the parent could lock first.
  ASSERT_EQ(::read(ready[0], &done, 1), 1);
  EXPECT_THROW(DataFolderLock second(folder.path()), DataFolderBusy);
  ::kill(child, SIGKILL);
  // kill() just sends the signal; waitpid() returns once the child is gone, so the next lock can't
  // race with its exit.
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_NO_THROW(DataFolderLock after(folder.path()));
  ::close(ready[0]);
  ::close(ready[1]);
}

TEST(DataFolderLock, AMissingFolderIsAFileError) {
  TempFolder folder;
  EXPECT_THROW(DataFolderLock lock(folder / "missing"), FileError);
}

}  // namespace
}  // namespace shelter
