#include "engine/platform/FileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace shelter::FileStore {
namespace {

[[noreturn]] void Fail(std::string_view what, const std::string& path, int error) {
  throw FileError(std::string(what) + " " + path + ": " + std::strerror(error));
}

// Closes on every path out, so an early throw never leaks the descriptor.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  // Gives the descriptor up even when close reports an error, so the destructor can't close the
  // same number again after another open has reused it.
  int Close() {
    const int rc = ::close(fd_);
    fd_ = -1;
    return rc;
  }

 private:
  int fd_;
};

void WriteAll(int fd, std::string_view text, const std::string& path) {
  const char* data = text.data();
  std::size_t left = text.size();
  // A write may take only part of the text: of 100 bytes it may accept 60, and the next round
  // sends the remaining 40. A signal before any byte went out just repeats the call.
  while (left > 0) {
    const ssize_t n = ::write(fd, data, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("Can't write", path, errno);
    data += n;
    left -= static_cast<std::size_t>(n);
  }
}

std::string FolderOf(const std::string& path) {
  const auto parent = std::filesystem::path(path).parent_path();
  // A bare "save.txt" has an empty parent, and opening "" would fail, so the current folder stands
  // in.
  return parent.empty() ? std::string(".") : parent.string();
}

// Makes the folder's entries durable (a rename, a link, an unlink): until then a power cut
// may undo any of them, in any order. A folder that cannot be opened for it (no read
// permission) only loses that; a flush that fails is an error of the change it was for.
// EINVAL: a file system that keeps no folder to flush, so there is nothing to wait for.
void SyncFolderAt(const std::string& folder, const std::string& forPath) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  int rc = 0;
  do {
    rc = ::fsync(fd);
  } while (rc != 0 && errno == EINTR);
  const int error = errno;
  ::close(fd);
  if (rc != 0 && error != EINVAL) Fail("Can't flush the folder of", forPath, error);
}

void SyncFolder(const std::string& path) { SyncFolderAt(FolderOf(path), path); }

// After a move that is already safe either way (the file is under its new name on the disk,
// or a rename leaves it under one name or the other): a failed flush loses nothing.
void SyncUnlessFailing(const std::string& path) noexcept {
  try {
    SyncFolder(path);
  } catch (const std::exception&) {
  }
}

void WriteTemporary(const std::string& temp, std::string_view text) {
  Descriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.get() < 0) Fail("Can't create", temp, errno);
  WriteAll(fd.get(), text, temp);
  if (::fsync(fd.get()) != 0) Fail("Can't flush", temp, errno);
  // Closed explicitly because the destructor would swallow an error that close reports.
  if (fd.Close() != 0) Fail("Can't close", temp, errno);
}

}  // namespace

std::string JoinPath(std::string_view folder, std::string_view name) {
  if (folder.empty()) return std::string(name);
  std::string path(folder);
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

bool Exists(const std::string& path) {
  std::error_code ec;
  // Only a definite "not found" counts as missing; a status call refused for lack of permission
  // gives another type, so the answer is true.
  return std::filesystem::status(path, ec).type() != std::filesystem::file_type::not_found;
}

std::string ReadText(const std::string& path) {
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) Fail("Can't open", path, errno);
  std::string text;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Fail("Can't read", path, errno);
    if (n == 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  return text;
}

std::string MoveAside(const std::string& path, const std::string& target) {
  constexpr int kMaxTries = 100;
  for (int n = 1; n <= kMaxTries; ++n) {
    const std::string candidate = n == 1 ? target : target + "-" + std::to_string(n);
    // A hard link fails on a taken name, where a rename would replace that file.
    if (::link(path.c_str(), candidate.c_str()) == 0) {
      // The new name reaches the disk before the old one goes: a power cut between the two
      // must not find the unlink done and the link not, which would lose the file.
      try {
        SyncFolder(path);
      } catch (...) {
        ::unlink(candidate.c_str());
        throw;
      }
      if (::unlink(path.c_str()) != 0) {
        const int error = errno;
        ::unlink(candidate.c_str());
        Fail("Can't move aside", path, error);
      }
      SyncUnlessFailing(path);
      return candidate;
    }
    if (errno == EEXIST) continue;
    if (errno != EPERM && errno != EOPNOTSUPP) Fail("Can't move aside", path, errno);
    // No hard links on this file system: rename to a name seen free (the folder is ours).
    if (Exists(candidate)) continue;
    if (std::rename(path.c_str(), candidate.c_str()) != 0) Fail("Can't move aside", path, errno);
    SyncUnlessFailing(path);
    return candidate;
  }
  throw FileError("Can't move aside " + path + ": every name up to " + target + "-" + std::to_string(kMaxTries) +
                  " is taken");
}

std::string DamagedName(const std::string& path) {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  return path + ".damaged-" + stamp;
}

// The writer's process id makes the name its own: two games that ever share a folder never
// write into each other's temporary file.
std::string TemporaryPathFor(const std::string& path) {
  return path + std::string(kTemporaryMark) + std::to_string(::getpid());
}

bool IsTemporaryName(std::string_view name) {
  const auto mark = name.rfind(kTemporaryMark);
  // The last mark counts, and it needs a file name before it and digits alone after it:
  // "save.txt.tmp-4242" passes, ".tmp-4242" and "save.txt.tmp-" do not.
  if (mark == std::string_view::npos || mark == 0) return false;
  const std::string_view pid = name.substr(mark + kTemporaryMark.size());
  return !pid.empty() && pid.find_first_not_of("0123456789") == std::string_view::npos;
}

std::vector<std::string> RemoveStrayTemporaries(const std::string& folder) {
  std::vector<std::string> removed;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!IsTemporaryName(name) || !it->is_regular_file(ec)) continue;
    // A separate error code keeps one failed removal from ending the walk, whose loop condition
    // tests ec.
    std::error_code removeError;
    if (std::filesystem::remove(it->path(), removeError)) removed.push_back(name);
  }
  return removed;
}

void CreateFolders(const std::string& path) {
  std::error_code ec;
  if (path.empty() || std::filesystem::is_directory(path, ec)) return;
  std::filesystem::path folder = std::filesystem::path(path).lexically_normal();
  if (!folder.has_filename()) folder = folder.parent_path();  // "data/" names "data"
  const std::filesystem::path parent = folder.parent_path();
  if (!parent.empty()) CreateFolders(parent.string());
  if (::mkdir(folder.c_str(), 0755) != 0) {
    const int error = errno;
    if (error == EEXIST && std::filesystem::is_directory(folder, ec)) return;
    Fail("Can't create the folder", folder.string(), error);
  }
  // The new folder's own entry lives in its parent: without this a power cut may take the
  // folder, and every file already made durable inside it, away.
  SyncFolderAt(parent.empty() ? std::string(".") : parent.string(), folder.string());
}

void ReplaceText(const std::string& path, std::string_view text) {
  const std::string temp = TemporaryPathFor(path);
  try {
    WriteTemporary(temp, text);
    // The rename comes after the flush and close, so the target's name never points at text still
    // on its way to the disk.
    if (std::rename(temp.c_str(), path.c_str()) != 0) Fail("Can't replace", path, errno);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  SyncFolder(path);
}

}  // namespace shelter::FileStore
