#pragma once
// One game per data folder. Two games on one folder would each write the save of their own
// session over the other's; the second one to start must stop before it reads or writes
// anything there. The lock is an advisory exclusive lock on the folder itself (nothing is
// created in it); the system drops it when the holder exits, killed or not.
#include <stdexcept>
#include <string>

namespace shelter {

// Another process (or another lock in this one) holds the folder.
class DataFolderBusy : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class DataFolderLock {
 public:
  // Takes the lock without waiting; throws DataFolderBusy when someone holds it and
  // FileError when the folder cannot be opened or locked at all (but see locked()).
  explicit DataFolderLock(const std::string& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  const std::string& folder() const { return folder_; }
  // False on a file system that has no locks: the folder is used unguarded, and
  // unsupported() says why.
  bool locked() const { return locked_; }
  const std::string& unsupported() const { return unsupported_; }

 private:
  std::string folder_;
  int fd_ = -1;
  bool locked_ = false;
  std::string unsupported_;
};

}  // namespace shelter
