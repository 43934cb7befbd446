// The physics module reaches into Bullet's own fields (src/engine/physics/BulletInternals.cpp):
// its broad phase's trees, stage lists and counters, and the pair cache's spare field. None
// of that is Bullet's promised interface, so the version it was written against is pinned.
#include "engine/physics/BulletVersion.h"

#include <gtest/gtest.h>

namespace shelter {
namespace {

constexpr int kWrittenAgainst = 324;  // Bullet 3.24

TEST(BulletVersion, IsTheOneTheInternalsWereWrittenAgainst) {
  const char* what =
      "Bullet changed. Before moving this pin, read src/engine/physics/BulletInternals.cpp against the new "
      "btDbvtBroadphase.{h,cpp} and btCollisionDispatcher.cpp: the resting proxy must still be made as createProxy "
      "makes one (m_gid, stage, links, m_stageRoots, m_sets[1].insert, m_newpairs), collide() must still read "
      "m_fupdates and m_fixedleft as before, and the dispatcher must still leave btBroadphasePair::m_internalTmpValue "
      "to the near callback. Then run the physics tests and bench/ physics benchmarks.";
  EXPECT_EQ(BulletHeaderVersion(), kWrittenAgainst) << "headers: " << what;
  EXPECT_EQ(BulletLibraryVersion(), kWrittenAgainst) << "library: " << what;
}

}  // namespace
}  // namespace shelter
