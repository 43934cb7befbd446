// PointGraph's search drives Boost.Graph's A* visitor, boost::detail::astar_bfs_visitor,
// itself (src/engine/navigation/PointGraph.cpp): the public entry points allocate a queue
// on every call. A detail class may change without notice, so the Boost it was written
// against is pinned.
#include <gtest/gtest.h>
#include <boost/version.hpp>

namespace shelter {
namespace {

constexpr int kWrittenAgainst = 107400;  // Boost 1.74 (any patch release)

TEST(BoostVersion, IsTheOneThePathSearchWasWrittenAgainst) {
  EXPECT_EQ(BOOST_VERSION / 100, kWrittenAgainst / 100)
      << "Boost changed (BOOST_VERSION " << BOOST_VERSION << "). Before moving this pin, compare "
      << "boost/graph/astar_search.hpp with PointGraph::FindPath: astar_bfs_visitor's template parameters and "
         "constructor arguments (heuristic, visitor, queue, predecessor, cost, distance, weight, color, combine, "
         "compare, zero), and that astar_search_no_init still only builds its queue and calls breadth_first_visit "
         "with it. Then run the navigation tests and the no-allocation checks of pathfinding.";
}

}  // namespace
}  // namespace shelter
