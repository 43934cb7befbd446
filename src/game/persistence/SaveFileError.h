#pragma once
#include <stdexcept>

namespace shelter::game {

// The save file exists but cannot be read (or, damaged, cannot be moved aside). It reaches
// whoever asked for a record; the store stays unloaded, so the file is never written over
// in that run. The reader also throws it for text that is no save.
class SaveFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace shelter::game
