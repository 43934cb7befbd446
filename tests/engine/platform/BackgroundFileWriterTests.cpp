/*
 * Exercises a writer that saves files on a worker thread. Submit queues a text or a function that
 * makes one, the worker writes them in the order given, and a failed write is told to the handler
 * instead of the caller. Because the work happens elsewhere, a test calls Wait, or lets the writer
 * be destroyed, before it looks at the folder or the failures.
 */
#include "engine/platform/BackgroundFileWriter.h"

#include "engine/platform/FileStore.h"
#include "engine/platform/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace shelter {
namespace {

using ::testing::HasSubstr;
using testing::TempFolder;

// Collects failure messages. The handler can run on the worker while a test reads the list, so
// both sides take the mutex and Seen returns a copy. The handler keeps a pointer to this object,
// which must therefore outlive the writer; the tests declare it first.
class Failures {
 public:
  BackgroundFileWriter::FailureHandler Handler() {
    return [this](const std::string& what) {
      std::lock_guard lock(mutex_);
      seen_.push_back(what);
    };
  }
  std::vector<std::string> Seen() {
    std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> seen_;
};

TEST(BackgroundFileWriter, WritesEveryTextInTheOrderGiven) {
  TempFolder folder;
  Failures failures;
  BackgroundFileWriter writer(failures.Handler());
  // Alternating files show that no text is skipped; repeated ones that the last one wins.
  for (int i = 0; i < 60; ++i) {
    std::string text = "text " + std::to_string(i);
    writer.Submit(folder / ("file" + std::to_string(i % 20) + ".txt"), text);
    // Submit takes the text out of the caller's string and leaves it empty, so the string can be
    // filled again for the next call.
    EXPECT_TRUE(text.empty());
  }
  writer.Wait();
  // Each file is written three times. File 3 gets texts 3, 23 and 43, and must end with 43, which
  // is 40 + 3.
  for (int f = 0; f < 20; ++f) EXPECT_EQ(folder.Read("file" + std::to_string(f) + ".txt"), "text " + std::to_string(40 + f));
  EXPECT_TRUE(failures.Seen().empty());
  EXPECT_EQ(folder.EntryCount(), 20u);  // no temporary file left beside them
}

// A producer makes its text on the worker, in turn with plain texts; one that throws is a
// failed write like any other, and the texts after it still land.
TEST(BackgroundFileWriter, ProducersRunOnTheWorkerInTurnAndAThrowingOneIsAFailure) {
  TempFolder folder;
  Failures failures;
  BackgroundFileWriter writer(failures.Handler());
  const std::string path = folder / "save.txt";
  std::string plain = "plain first";
  writer.Submit(path, plain);
  std::thread::id producedOn;
  writer.Submit(path, [&](std::string& out) {
    // The worker sets this variable through a reference, so it has to live until Wait returns, and
    // it is read only after that.
    producedOn = std::this_thread::get_id();
    out += "produced";
  });
  writer.Wait();
  // The producer appends, so this exact match also shows that it was handed an empty string and
  // not the text written before.
  EXPECT_EQ(folder.Read("save.txt"), "produced");
  EXPECT_NE(producedOn, std::this_thread::get_id());
  writer.Submit(path, [](std::string&) -> void { throw std::runtime_error("no text today"); });
  writer.Wait();
  EXPECT_EQ(folder.Read("save.txt"), "produced") << "a failed producer leaves the file as it was";
  ASSERT_EQ(failures.Seen().size(), 1u);
  EXPECT_THAT(failures.Seen()[0], HasSubstr("no text today"));
  plain = "plain after";
  writer.Submit(path, plain);
  writer.Wait();
  EXPECT_EQ(folder.Read("save.txt"), "plain after");
}

TEST(BackgroundFileWriter, AFailureGoesToTheHandlerAndLaterTextsStillLand) {
  TempFolder folder;
  Failures failures;
  BackgroundFileWriter writer(failures.Handler());
  const std::string path = folder / "save.txt";
  // A folder in the place of the temporary file makes creating that file fail, until it is removed
  // below.
  std::filesystem::create_directory(FileStore::TemporaryPathFor(path));
  std::string text = "first";
  writer.Submit(path, text);
  writer.Wait();
  ASSERT_EQ(failures.Seen().size(), 1u);
  EXPECT_THAT(failures.Seen()[0], HasSubstr("Can't create " + FileStore::TemporaryPathFor(path)));
  EXPECT_FALSE(folder.Has("save.txt"));

  std::filesystem::remove(FileStore::TemporaryPathFor(path));
  text = "second";
  writer.Submit(path, text);
  writer.Wait();
  EXPECT_EQ(folder.Read("save.txt"), "second");
}

TEST(BackgroundFileWriter, AThrowingHandlerDoesNotStopTheWorker) {
  TempFolder folder;
  BackgroundFileWriter writer([](const std::string&) { throw std::runtime_error("handler broke"); });
  std::string text = "lost";
  // The folder "missing" does not exist, so this write fails and calls the handler that throws.
  // The next text must still be written.
  writer.Submit(folder / "missing/save.txt", text);
  text = "kept";
  writer.Submit(folder / "save.txt", text);
  writer.Wait();
  EXPECT_EQ(folder.Read("save.txt"), "kept");
}

TEST(BackgroundFileWriter, DestructionFinishesWhatWasSubmitted) {
  TempFolder folder;
  {
    BackgroundFileWriter writer(nullptr);
    // A megabyte of text gives the worker something to be busy with when the scope ends. There is
    // no Wait, so the destructor alone must see both files finished.
    std::string text(1 << 20, 'x');
    writer.Submit(folder / "big.txt", text);
    text = "small";
    writer.Submit(folder / "small.txt", text);
  }
  EXPECT_EQ(folder.Read("big.txt"), std::string(1 << 20, 'x'));
  EXPECT_EQ(folder.Read("small.txt"), "small");
}

}  // namespace
}  // namespace shelter
