#pragma once
// The authoring operations of `shelter-design` on an opened scene. Each changes the engine
// objects (or, for dressing, the document) and leaves writing the file to the caller; each
// returns the lines it has to report (what it could not do).
#include "design/DesignScene.h"
#include "engine/core/Random.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace shelter::design {

struct OperationReport {
  std::vector<std::string> problems;
  std::vector<std::string> notes;
};

// A random source seeded from the system: fresh guids must never repeat those of another
// designer's run, so the game's fixed seed is no use here.
class GuidSource {
 public:
  GuidSource();
  explicit GuidSource(std::uint64_t seed);
  // The engine's GUID maker (Random::GuidText), fed from this source.
  std::string Next() { return random_.GuidText(); }

 private:
  Random random_;
};

// Every empty guid, and every guid already used by an earlier component in hierarchy order,
// gets a fresh one; the others stay as they are.
// With `only`, just the components of objects it accepts get fresh guids.
OperationReport AssignGuids(DesignScene& scene, GuidSource& source,
                            const std::function<bool(const GameObject&)>& only = {});
// The stored copies of every dressing generator.
std::vector<GameObject*> DressingCopies(DesignScene& scene);

// Copies every junk's payout (JunkReward.RewardAmount.ItemCount) into its junkResourceAmount,
// then GameLevel.FillByDistance on every level: its junk, places and summary figures.
OperationReport FillLevels(DesignScene& scene);
// GroupJunkZone.FillByDistance (or RefillByDistance) on every group zone.
OperationReport FillZones(DesignScene& scene, bool refill);
// Lays out every dressing generator and replaces its stored copies in the document. The
// layout of a generator depends only on its fields and its path, so dressing twice gives
// the same file; a copy in the same slot with the same template keeps its overrides (its
// save guid).
OperationReport Dress(DesignScene& scene);

// `fields TYPE`: every field of a registered component type, one a line, with what a file
// writes for it, its default and its meaning, read from the registry itself. Empty when the
// registry has no such type.
std::string FieldTable(const ComponentRegistry& registry, std::string_view type);
// `fields` alone: the registered component types, one a line.
std::string TypeList(const ComponentRegistry& registry);

// Per level: junk count, total health and reward, building count and total price.
std::string Summary(DesignScene& scene);

}  // namespace shelter::design
