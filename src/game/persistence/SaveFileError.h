#pragma once
#include <stdexcept>

namespace shelter::game {

// The save file exists but cannot be read or parsed. It reaches whoever asked for a
// record; the store stays unloaded, so the file is never written over in that run.
class SaveFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace shelter::game
