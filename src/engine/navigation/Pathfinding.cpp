/*
 * Keeps enabled point graphs as borrowed pointers without duplicates, so registering twice still
 * leaves one entry.
 */
#include "engine/navigation/Pathfinding.h"

#include <algorithm>

namespace shelter {

void Pathfinding::Register(PointGraph& graph) {
  if (std::find(graphs_.begin(), graphs_.end(), &graph) == graphs_.end()) graphs_.push_back(&graph);
}

void Pathfinding::Unregister(PointGraph& graph) { std::erase(graphs_, &graph); }

}  // namespace shelter
