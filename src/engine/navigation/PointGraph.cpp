/*
 * Builds a point graph from scene objects and answers shortest-path queries on it. Scan numbers
 * the nodes, copies their positions and makes two forms of the connections: a Boost graph for
 * searching and compressed rows for Neighbours. SetWalkable changes a flag only; the search reads
 * the flags through a filter, so closing a node needs no rebuild. FindPath is const but works in
 * the buffers behind search_, so two searches on one graph must not overlap.
 */
#include "engine/navigation/PointGraph.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/navigation/Pathfinding.h"

#include <boost/graph/adjacency_list.hpp>
#include <boost/graph/astar_search.hpp>
#include <boost/graph/filtered_graph.hpp>
#include <boost/property_map/property_map.hpp>

#include <glm/geometric.hpp>

#include <algorithm>
#include <functional>
#include <limits>

namespace shelter {

// Boost.Graph's A*, driven through its own breadth-first visit with a priority queue and
// property maps that live here: the library's entry points (astar_search_no_init too) make
// a fresh queue and heap-index map on every call, which would allocate in the frame. The
// visitor that does the A* relaxing, boost::detail::astar_bfs_visitor, is no promised
// interface, so the Boost it was written against is pinned by
// tests/engine/navigation/BoostVersionTest.cpp.
struct PointGraph::Search {
  using Graph = boost::adjacency_list<boost::vecS, boost::vecS, boost::undirectedS, boost::no_property,
                                      boost::property<boost::edge_weight_t, float>>;
  using Vertex = boost::graph_traits<Graph>::vertex_descriptor;
  using IndexMap = boost::property_map<Graph, boost::vertex_index_t>::const_type;
  using FloatMap = boost::iterator_property_map<float*, IndexMap>;
  using VertexMap = boost::iterator_property_map<Vertex*, IndexMap>;
  using ColorMap = boost::iterator_property_map<boost::default_color_type*, IndexMap>;
  using HeapIndexMap = boost::iterator_property_map<std::size_t*, IndexMap>;
  using Queue = boost::d_ary_heap_indirect<Vertex, 4, HeapIndexMap, FloatMap, std::less<float>>;

  // Shared by the filter and the visitor, which the library copies by value.
  struct State {
    // Borrowed from the graph's walkable_, whose storage a Scan may replace, so FindPath sets it
    // anew for each search.
    const std::uint8_t* walkable = nullptr;
    Vertex start = 0;
    Vertex goal = 0;
    bool found = false;
  };

  // Unwalkable nodes are left out of the graph the search sees; once the goal has been
  // taken off the queue every node is, which ends the search without an exception.
  struct WalkableFilter {
    const State* state = nullptr;
    bool operator()(Vertex v) const {
      if (state->found) return false;
      return v == state->start || state->walkable[v] != 0;
    }
  };
  using Filtered = boost::filtered_graph<Graph, boost::keep_all, WalkableFilter>;

  // Connections are as long as the straight line between their ends, so the straight line to the
  // goal never overestimates what is left to walk. A* needs that for its path to be the shortest:
  // with legs of 3 and 4 at a right angle the estimate is 5, the walk 7.
  struct Heuristic : boost::astar_heuristic<Filtered, float> {
    const std::vector<glm::vec3>* positions = nullptr;
    const State* state = nullptr;
    float operator()(Vertex v) const { return glm::distance((*positions)[v], (*positions)[state->goal]); }
  };

  struct GoalVisitor : boost::default_astar_visitor {
    State* state = nullptr;
    // Called when a node leaves the queue, not when it is first seen. Only then is the goal's
    // distance final; stopping at first sight could return a longer way round.
    template <class G>
    void examine_vertex(Vertex u, const G&) {
      if (u == state->goal) state->found = true;
    }
  };

  explicit Search(std::size_t count)
      : graph(count),
        predecessor(count),
        distance(count),
        cost(count),
        color(count),
        heapIndex(count),
        queue(FloatMap(cost.data(), Index()), HeapIndexMap(heapIndex.data(), Index())) {
    // The queue holds each node at most once (a rare re-opening may add one more); filling
    // it twice over now keeps its storage for good, since popping never gives it back.
    for (std::size_t round = 0; round < 2; ++round)
      for (Vertex v = 0; v < count; ++v) queue.push(v);
    while (!queue.empty()) queue.pop();
  }

  IndexMap Index() const { return boost::get(boost::vertex_index, graph); }

  Graph graph;
  std::vector<Vertex> predecessor;
  std::vector<float> distance;
  // Distance from the start plus the heuristic; the queue orders nodes by this, not by distance.
  std::vector<float> cost;
  std::vector<boost::default_color_type> color;
  std::vector<std::size_t> heapIndex;
  // Keeps raw pointers into cost and heapIndex, so it must be declared after them, and neither
  // vector may be resized while the queue lives.
  Queue queue;
  State state;
};

// Defined here, where Search is complete, because the header only declares it and unique_ptr needs
// the full type to delete it.
PointGraph::PointGraph() = default;
PointGraph::~PointGraph() = default;

void PointGraph::Awake() { Scan(); }

void PointGraph::OnEnable() {
  scene().System<Pathfinding>().Register(*this);
  scene().System<DebugDraw>().Add(*this);
}

// Either system may be absent by now, so both are looked up and skipped when null.
void PointGraph::OnDisable() {
  if (auto* pathfinding = scene().FindSystem<Pathfinding>()) pathfinding->Unregister(*this);
  if (auto* draw = scene().FindSystem<DebugDraw>()) draw->Remove(*this);
}

void PointGraph::DrawGizmos(DebugDraw& draw) {
  const Color open{0.2f, 0.9f, 0.3f, 1.f};
  const Color closed{0.9f, 0.25f, 0.2f, 1.f};
  const glm::vec3 lift(0.f, 0.05f, 0.f);
  for (int a = 0; a < NodeCount(); ++a) {
    draw.DrawWireSphere(NodePosition(a) + lift, 0.15f, IsWalkable(a) ? open : closed);
    // A connection stands in the rows of both its ends; a < b draws it once.
    for (const int b : Neighbours(a))
      if (a < b) draw.DrawLine(NodePosition(a) + lift, NodePosition(b) + lift, IsWalkable(a) && IsWalkable(b) ? open : closed);
  }
}

// Rebuilds everything from the editor-set fields. Node numbers held from before may now mean other
// objects, and flags set through SetWalkable are lost.
void PointGraph::Scan() {
  ++scanCount_;
  nodeObjects_.clear();
  auto addNode = [this](GameObject* object) {
    if (object && std::find(nodeObjects_.begin(), nodeObjects_.end(), object) == nodeObjects_.end())
      nodeObjects_.push_back(object);
  };
  // With nodes {A, B} and root children {B, C}, the numbers are A = 0, B = 1, C = 2. Null entries
  // take no number.
  for (GameObject* object : nodes) addNode(object);
  if (root)
    for (std::size_t i = 0; i < root->childCount(); ++i) addNode(&root->child(i));

  const std::size_t count = nodeObjects_.size();
  positions_.resize(count);
  for (std::size_t i = 0; i < count; ++i) positions_[i] = nodeObjects_[i]->transform().position();
  walkable_.assign(count, 1);
  // Raised even if no flag differed, so anyone comparing versions notices the reset.
  ++walkableVersion_;

  search_ = std::make_unique<Search>(count);
  std::vector<std::vector<int>> rows(count);
  for (const PointConnection& c : connections) {
    // A null end becomes kNoNode and is reported below like an object outside the graph.
    const int a = c.from ? FindNode(*c.from) : kNoNode;
    const int b = c.to ? FindNode(*c.to) : kNoNode;
    if (a == kNoNode || b == kNoNode || a == b) {
      Log::Errorf("PointGraph \"{}\" skips a connection between objects that are not two of its nodes",
                  gameObject().path());
      continue;
    }
    const float length = glm::distance(positions_[static_cast<std::size_t>(a)], positions_[static_cast<std::size_t>(b)]);
    boost::add_edge(static_cast<Search::Vertex>(a), static_cast<Search::Vertex>(b), length, search_->graph);
    rows[static_cast<std::size_t>(a)].push_back(b);
    rows[static_cast<std::size_t>(b)].push_back(a);
  }
  // Three nodes joined 0-1 and 1-2 give the rows {1}, {0, 2}, {1}, so offsets_ is 0, 1, 3, 4 and
  // targets_ is 1, 0, 2, 1. The extra last offset lets the final row be read like the others.
  offsets_.assign(count + 1, 0);
  targets_.clear();
  for (std::size_t i = 0; i < count; ++i) {
    targets_.insert(targets_.end(), rows[i].begin(), rows[i].end());
    offsets_[i + 1] = static_cast<int>(targets_.size());
  }
}

// The span points into targets_ and is good until the next Scan. The node number is not checked.
std::span<const int> PointGraph::Neighbours(int node) const {
  const auto i = static_cast<std::size_t>(node);
  return {targets_.data() + offsets_[i], static_cast<std::size_t>(offsets_[i + 1] - offsets_[i])};
}

int PointGraph::FindNode(const GameObject& object) const {
  for (std::size_t i = 0; i < nodeObjects_.size(); ++i)
    if (nodeObjects_[i] == &object) return static_cast<int>(i);
  return kNoNode;
}

// Compares squared distances, which order the same without a root. Walkable flags are ignored, so
// the result can be a closed node.
int PointGraph::NearestNode(const glm::vec3& point) const {
  int best = kNoNode;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < positions_.size(); ++i) {
    const glm::vec3 d = positions_[i] - point;
    const float squared = glm::dot(d, d);
    if (squared < bestDistance) {
      bestDistance = squared;
      best = static_cast<int>(i);
    }
  }
  return best;
}

void PointGraph::SetWalkable(int node, bool walkable) {
  std::uint8_t& flag = walkable_[static_cast<std::size_t>(node)];
  const std::uint8_t value = walkable ? 1 : 0;
  // An unchanged flag must not raise the version, or setting the same value every frame would look
  // like a change each time.
  if (flag == value) return;
  flag = value;
  ++walkableVersion_;
}

bool PointGraph::FindPath(int start, int goal, std::vector<int>& out) const {
  out.clear();
  const int count = NodeCount();
  if (start < 0 || goal < 0 || start >= count || goal >= count) return false;
  // Tested before the goal's flag, so a closed node still has a one-node path to itself.
  if (start == goal) {
    out.push_back(start);
    return true;
  }
  if (!IsWalkable(goal)) return false;

  Search& s = *search_;
  using Vertex = Search::Vertex;
  constexpr float kInf = std::numeric_limits<float>::infinity();
  // The buffers still hold the last search's values. White marks a node as not yet reached; one
  // left coloured would not be discovered again.
  std::fill(s.distance.begin(), s.distance.end(), kInf);
  std::fill(s.cost.begin(), s.cost.end(), kInf);
  std::fill(s.color.begin(), s.color.end(), boost::white_color);
  for (std::size_t v = 0; v < s.predecessor.size(); ++v) s.predecessor[v] = v;

  s.state = Search::State{walkable_.data(), static_cast<Vertex>(start), static_cast<Vertex>(goal), false};
  const Search::Filtered filtered(s.graph, boost::keep_all(), Search::WalkableFilter{&s.state});
  Search::Heuristic heuristic;
  heuristic.positions = &positions_;
  heuristic.state = &s.state;
  Search::GoalVisitor visitor;
  visitor.state = &s.state;

  const auto index = s.Index();
  const Search::FloatMap distance(s.distance.data(), index);
  const Search::FloatMap cost(s.cost.data(), index);
  const Search::VertexMap predecessor(s.predecessor.data(), index);
  const Search::ColorMap color(s.color.data(), index);
  const auto weight = boost::get(boost::edge_weight, s.graph);
  // breadth_first_visit does not set the start's values, so they are put in by hand.
  boost::put(distance, s.state.start, 0.f);
  boost::put(cost, s.state.start, heuristic(s.state.start));

  // The constructor takes cost before distance. Both maps have the same type, so swapping them
  // would still compile.
  boost::detail::astar_bfs_visitor<Search::Heuristic, Search::GoalVisitor, Search::Queue, Search::VertexMap,
                                   Search::FloatMap, Search::FloatMap, decltype(weight), Search::ColorMap,
                                   std::plus<float>, std::less<float>>
      bfs(heuristic, visitor, s.queue, predecessor, cost, distance, weight, color, std::plus<float>(),
          std::less<float>(), 0.f);
  // Runs until the queue is empty. After the goal is found, the nodes still queued are popped but
  // show no neighbours, so nothing new is added.
  boost::breadth_first_visit(filtered, s.state.start, s.queue, bfs, color);
  while (!s.queue.empty()) s.queue.pop();

  if (!s.state.found) return false;
  // Walks back from the goal by predecessors, then reverses. The start is its own predecessor, so
  // the loop must stop on reaching it, after writing it.
  for (Vertex v = s.state.goal;; v = s.predecessor[v]) {
    out.push_back(static_cast<int>(v));
    if (v == s.state.start) break;
  }
  std::reverse(out.begin(), out.end());
  return true;
}

}  // namespace shelter
