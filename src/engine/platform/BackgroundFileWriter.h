#pragma once
// Replaces a file off the calling thread. A durable replacement (FileStore::ReplaceText:
// write beside, flush to the disk, rename) waits on the disk for milliseconds, which a
// frame cannot spare; Submit hands the whole new text to a worker thread and returns at
// once. Texts are written in the order they came, each one: one text may wait while
// another is being written, and a Submit that finds one waiting waits for it to start.
//
// Buffers are swapped, not copied: Submit leaves the caller a spare buffer of earlier
// capacity, so steady saves allocate nothing. The worker starts at the first Submit.
// A text that is costly to make (a large store's serialisation) can be made on the worker
// as well: Submit a producer, which the worker runs into a buffer of its own just before
// writing; what the producer reads is the caller's to keep unchanged until Wait returns.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace shelter {

class BackgroundFileWriter {
 public:
  // Runs on the worker thread with the failure's message (FileError::what()).
  using FailureHandler = std::function<void(const std::string& what)>;

  explicit BackgroundFileWriter(FailureHandler onFailure);
  // Finishes every submitted text first.
  ~BackgroundFileWriter();
  BackgroundFileWriter(const BackgroundFileWriter&) = delete;
  BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

  // Takes `text` as the file's next content; `text` comes back empty (a spare buffer).
  // Blocks only while an earlier text is still waiting for the worker.
  void Submit(const std::string& path, std::string& text);
  // Takes a producer of the file's next content, run on the worker (its exceptions count as
  // failed writes). Blocks like the other Submit.
  using Producer = std::function<void(std::string& text)>;
  void Submit(const std::string& path, Producer produce);
  // Returns once everything submitted so far is written or has failed.
  void Wait();

 private:
  void Run();
  void Hand(const std::string& path, std::string* text, Producer* produce);
  void Fail(const std::string& what) noexcept;

  FailureHandler onFailure_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string pendingPath_;
  std::string pending_;
  Producer pendingProducer_;
  bool hasPending_ = false;
  bool writing_ = false;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace shelter
