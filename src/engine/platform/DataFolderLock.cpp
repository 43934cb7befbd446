/*
 * Opens the folder itself read-only and puts a non-blocking exclusive flock on that descriptor.
 * The descriptor stays open for the object's life, since closing it in the destructor releases the
 * lock.
 */
#include "engine/platform/DataFolderLock.h"

#include "engine/platform/FileStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace shelter {

DataFolderLock::DataFolderLock(const std::string& folder) : folder_(folder) {
  fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) throw FileError("Can't open the data folder " + folder + ": " + std::strerror(errno));
  int rc;
  do {
    rc = ::flock(fd_, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) {
    locked_ = true;
    return;
  }
  const int error = errno;
  // A file system without locks (some network folders) must not keep the game from its data.
  if (error == ENOLCK || error == EOPNOTSUPP) {
    unsupported_ = std::strerror(error);
    return;
  }
  ::close(fd_);
  // A constructor that throws gets no destructor call, so the descriptor is closed by hand before
  // either throw below.
  fd_ = -1;
  if (error == EWOULDBLOCK) throw DataFolderBusy("the data folder " + folder + " is in use by another game");
  throw FileError("Can't lock the data folder " + folder + ": " + std::strerror(error));
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace shelter
