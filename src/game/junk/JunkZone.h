#pragma once
// An area that becomes clean once, when all of its junk is cleared. The answer is computed
// on first use and remembered (false as well as true), so `BecameClean` is raised only by a
// zone that had been asked while it was still dirty; every listener asks before it
// subscribes, and a zone first asked after its junk is gone answers true and raises nothing.
#include "engine/core/Callback.h"
#include "engine/core/Component.h"

#include <optional>

namespace shelter::game {

class JunkZone : public Component {
 public:
  // Raised at most once per zone.
  Multicast<> BecameClean;

  bool IsClean() {
    if (!isClean) isClean = CheckClean();
    return *isClean;
  }

  // The remembered answer without asking: unset while nobody has asked. For dumps and
  // tools, which must not change what the zone will raise later.
  std::optional<bool> RememberedAnswer() const { return isClean; }

 protected:
  // Computes the answer from the zone's content.
  virtual bool CheckClean() = 0;

  void MarkAsClean() {
    if (IsClean()) return;
    isClean = true;
    BecameClean.Invoke();
  }

 private:
  std::optional<bool> isClean;
};

}  // namespace shelter::game
