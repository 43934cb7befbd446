#include "engine/platform/BackgroundFileWriter.h"

#include "engine/platform/FileStore.h"

#include <exception>
#include <utility>

namespace shelter {

BackgroundFileWriter::BackgroundFileWriter(FailureHandler onFailure) : onFailure_(std::move(onFailure)) {}

BackgroundFileWriter::~BackgroundFileWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

void BackgroundFileWriter::Submit(const std::string& path, std::string& text) {
  Hand(path, &text, nullptr);
  text.clear();
}

void BackgroundFileWriter::Submit(const std::string& path, Producer produce) { Hand(path, nullptr, &produce); }

void BackgroundFileWriter::Hand(const std::string& path, std::string* text, Producer* produce) {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !hasPending_; });
    // Started before anything changes, so a thread that cannot start leaves no text behind
    // that nobody would write.
    if (!worker_.joinable()) worker_ = std::thread([this] { Run(); });
    pendingPath_ = path;
    if (text) pending_.swap(*text);
    pendingProducer_ = produce ? std::move(*produce) : Producer();
    hasPending_ = true;
  }
  changed_.notify_all();
}

void BackgroundFileWriter::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !hasPending_ && !writing_; });
}

// A handler that throws must not end the worker (and with it the process).
void BackgroundFileWriter::Fail(const std::string& what) noexcept {
  if (!onFailure_) return;
  try {
    onFailure_(what);
  } catch (...) {
  }
}

// Drains what is waiting before it honours a stop, so nothing submitted is lost.
void BackgroundFileWriter::Run() {
  std::string path;
  std::string text;
  Producer produce;
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return hasPending_ || stopping_; });
    if (!hasPending_) return;
    path.swap(pendingPath_);
    // A producer writes into the worker's own buffer, kept from the last text it made.
    if (!pendingProducer_) text.swap(pending_);
    produce.swap(pendingProducer_);
    pendingProducer_ = nullptr;
    hasPending_ = false;
    writing_ = true;
    lock.unlock();
    changed_.notify_all();
    try {
      if (produce) {
        text.clear();
        produce(text);
        produce = nullptr;
      }
      FileStore::ReplaceText(path, text);
    } catch (const std::exception& e) {
      Fail(e.what());
    }
    lock.lock();
    writing_ = false;
    changed_.notify_all();
  }
}

}  // namespace shelter
