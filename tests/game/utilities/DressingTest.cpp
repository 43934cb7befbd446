/*
 * Checks the generators that place fences along a rectangle, scatter junk over a zone and set
 * copies in a row. Most tests fill in a component's fields, ask it for its layout and compare the
 * placements with positions worked out by hand. The last two run frames instead, to see stored
 * copies switched off and the debug drawing collected. Random numbers come from a generator passed
 * in by the caller, so a fixed seed repeats a layout, and each draw moves that generator on.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/DebugDraw.h"
#include "game/utilities/FenceSpawner.h"
#include "game/utilities/PrefabEdgeSpawner.h"
#include "game/utilities/PrefabsPlacementZone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace shelter::game {
namespace {

class DressingTest : public ::testing::Test {
 protected:
  template <class T>
  T& Make(const char* name) {
    return scene.CreateObject(name).AddComponent<T>();
  }
  Application app;
  Scene scene{app};
  // The builders do nothing, because only the prefabs' addresses are compared.
  CodePrefab fenceA{"Fence.A", [](GameObject&) {}};
  CodePrefab fenceB{"Fence.B", [](GameObject&) {}};
  Random random{7};
};

TEST_F(DressingTest, RandomDrawsFromAListOfOneAlwaysGiveThatEntry) {
  auto& fences = Make<FenceSpawner>("Fences");
  auto& zone = Make<PrefabsPlacementZone>("Zone");
  // An empty list gives null instead of an invalid draw.
  EXPECT_EQ(fences.randomFence(random), nullptr);
  EXPECT_EQ(zone.randomJunk(random), nullptr);
  fences.fencePrefabs = {&fenceA};
  zone.junkPrefabs = {{&fenceB, {0.f, 90.f}, {1.f, 1.f}}};
  for (int i = 0; i < 50; ++i) {
    EXPECT_EQ(fences.randomFence(random), &fenceA);
    EXPECT_EQ(zone.randomJunk(random), &zone.junkPrefabs[0]);
  }
  // With two entries both turn up: the draw covers the whole list, the last included.
  fences.fencePrefabs = {&fenceA, &fenceB};
  std::set<const Prefab*> seen;
  // With a fixed seed the outcome is the same on every run; 50 draws leave ample room for both
  // entries to appear.
  for (int i = 0; i < 50; ++i) seen.insert(fences.randomFence(random));
  EXPECT_EQ(seen.size(), 2u);
}

TEST_F(DressingTest, FencesRunAlongTheFourSidesOfTheRectangle) {
  auto& fences = Make<FenceSpawner>("Fences");
  fences.fencePrefabs = {&fenceA};
  fences.WidthCount = 3;
  fences.WidthOffset = 2.f;
  fences.LengthCount = 2;
  fences.LengthOffset = 1.5f;
  fences.LengthRotation = {0.f, 90.f, 0.f};
  // The order is fixed: three pieces along z = -1.5, three along z = 1.5, two along x = -3 and two
  // along x = 3. Three slots of 2 start at -3 and have their middles at -2, 0 and 2; two slots of
  // 1.5 have theirs at -0.75 and 0.75.
  const auto layout = fences.Layout(random);
  ASSERT_EQ(layout.size(), 2u * (3u + 2u));
  // The rectangle is 6 wide and 3 long, centred on the spawner; pieces sit mid-slot.
  EXPECT_EQ(layout[0].position, glm::vec3(-2.f, 0.f, -1.5f));
  EXPECT_EQ(layout[2].position, glm::vec3(2.f, 0.f, -1.5f));
  EXPECT_EQ(layout[3].position, glm::vec3(-2.f, 0.f, 1.5f));
  EXPECT_EQ(layout[6].position, glm::vec3(-3.f, 0.f, -0.75f));
  EXPECT_EQ(layout[9].position, glm::vec3(3.f, 0.f, 0.75f));
  EXPECT_EQ(layout[0].eulerAngles, glm::vec3(0.f));
  // The extra quarter turn belongs to the length sides alone; the width sides keep a rotation of
  // zero.
  EXPECT_EQ(layout[9].eulerAngles, glm::vec3(0.f, 90.f, 0.f));

  // Without a prefab there are no placements at all, not placements with a null prefab.
  fences.fencePrefabs.clear();
  EXPECT_TRUE(fences.Layout(random).empty());
}

TEST_F(DressingTest, ScatteredJunkStaysInsideTheZoneAndItsRanges) {
  auto& zone = Make<PrefabsPlacementZone>("Zone");
  EXPECT_EQ(zone.Count, 2);
  // Many pieces, so that both prefabs occur and the positions come near the edges.
  zone.Count = 200;
  zone.ZoneWidth = 4.f;
  zone.ZoneLength = 10.f;
  zone.junkPrefabs = {{&fenceA, {30.f, -30.f}, {0.5f, 1.5f}}, {&fenceB, {0.f, 0.f}, {1.f, 1.f}}};
  const auto layout = zone.Layout(random);
  ASSERT_EQ(layout.size(), 200u);
  bool spreadX = false;
  for (const DressingPlacement& p : layout) {
    EXPECT_LE(std::abs(p.position.x), 2.f);
    EXPECT_LE(std::abs(p.position.z), 5.f);
    // Pieces all heaped in the middle would also pass the bounds checks; this flag asks for at
    // least one near a side.
    spreadX = spreadX || std::abs(p.position.x) > 1.5f;
    if (p.prefab == &fenceA) {
      // A range written high to low still means the span between its ends.
      EXPECT_LE(std::abs(p.eulerAngles.y), 30.f);
      EXPECT_GE(p.scale.x, 0.5f);
      EXPECT_LE(p.scale.x, 1.5f);
      EXPECT_EQ(p.scale.x, p.scale.z);
    } else {
      // A range whose ends are equal gives exactly that value.
      EXPECT_EQ(p.eulerAngles, glm::vec3(0.f));
      EXPECT_EQ(p.scale, glm::vec3(1.f));
    }
  }
  EXPECT_TRUE(spreadX);
  // The same seed lays out the same zone.
  Random again{7};
  // The fixture's generator has already moved on, so the comparison needs two fresh ones with
  // equal seeds.
  Random first{7};
  const auto a = zone.Layout(first);
  const auto b = zone.Layout(again);
  EXPECT_TRUE(std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
    return x.prefab == y.prefab && x.position == y.position && x.eulerAngles == y.eulerAngles;
  }));
}

TEST_F(DressingTest, ARowHasItsOffsetsCapsAndGaps) {
  auto& row = Make<PrefabEdgeSpawner>("Row");
  EXPECT_FLOAT_EQ(row.Offset, 1.f);
  EXPECT_TRUE(row.UpdateMasks);
  EXPECT_TRUE(row.Layout().empty());  // no piece
  row.Prefab = &fenceA;
  row.StartPoint = {0.f, 0.f, 0.f};
  row.EndPoint = {10.f, 0.f, 0.f};
  row.Offset = 2.f;
  row.StartOffset = 1.f;
  // Lays the row out anew on each call, so it reflects the fields as they are at that moment.
  auto xs = [&] {
    std::vector<float> out;
    for (const auto& p : row.Layout()) out.push_back(p.position.x);
    return out;
  };
  // The first copy stands at the start offset of 1 and the others follow every 2; the next would
  // be at 11, past the end at 10.
  EXPECT_EQ(xs(), (std::vector<float>{1.f, 3.f, 5.f, 7.f, 9.f}));
  // Facing along +x is a quarter turn about y, on top of the row's own rotation.
  row.Rotation = {0.f, 10.f, 0.f};
  EXPECT_NEAR(row.Layout()[0].eulerAngles.y, 100.f, 1e-4f);

  row.HideCapStart = true;
  row.HideCapEnd = true;
  // Hiding the caps drops the first and the last copy, at 1 and 9, and the others keep their
  // places.
  EXPECT_EQ(xs(), (std::vector<float>{3.f, 5.f, 7.f}));

  // A gate box over x = 5 leaves a gap.
  GameObject& gate = scene.CreateObject("Gate");
  gate.transform().SetPosition({5.f, 0.f, 0.f});
  auto& mask = gate.AddComponent<BoxCollider>();
  mask.size = {1.f, 2.f, 1.f};
  row.ExcludeMasks = {&mask};
  // The gate spans x from 4.5 to 5.5 and takes only the copy at 5, in addition to the hidden caps.
  EXPECT_EQ(xs(), (std::vector<float>{3.f, 7.f}));

  // A step of zero would never reach the end point, so it gives an empty row.
  row.Offset = 0.f;
  EXPECT_TRUE(row.Layout().empty());
  row.Offset = 1e-6f;
  // Steps of a millionth would ask for millions of copies; the row stops at its limit, from which
  // the two hidden caps are still taken.
  EXPECT_EQ(row.Layout().size(), static_cast<std::size_t>(PrefabEdgeSpawner::kMaxCopies) - 2u);
}

TEST_F(DressingTest, StoredCopiesInsideAMaskAreSwitchedOffInPlay) {
  GameObject& holder = scene.CreateObject("Row");
  holder.transform().SetPosition({100.f, 0.f, 0.f});
  auto& row = holder.AddComponent<PrefabEdgeSpawner>();
  GameObject& inside = scene.CreateObject("Inside", &holder);
  GameObject& outside = scene.CreateObject("Outside", &holder);
  // Positions are compared in the world: 100 + 2 puts this copy at the gate's 102, while the other
  // at 104 lies outside.
  inside.transform().SetLocalPosition({2.f, 0.f, 0.f});
  outside.transform().SetLocalPosition({4.f, 0.f, 0.f});
  // The empty entry must be skipped without disturbing the others.
  row.instances = {&inside, &outside, nullptr};
  GameObject& gate = scene.CreateObject("Gate");
  gate.transform().SetPosition({102.f, 0.f, 0.f});
  auto& mask = gate.AddComponent<BoxCollider>();
  row.ExcludeMasks = {&mask};
  scene.Frame(0.02f);
  EXPECT_FALSE(inside.activeSelf());
  EXPECT_TRUE(outside.activeSelf());
}

TEST_F(DressingTest, GeneratorsShowTheirAreaInTheDebugView) {
  GameObject& holder = scene.CreateObject("Row");
  // Moved along z to show that the line is drawn in world space, although the row's end points are
  // local to its object.
  holder.transform().SetPosition({0.f, 0.f, 10.f});
  auto& row = holder.AddComponent<PrefabEdgeSpawner>();
  row.EndPoint = {4.f, 0.f, 0.f};
  auto& mask = scene.CreateObject("Gate").AddComponent<BoxCollider>();
  // The null entry adds no box, so the two boxes counted below are the gate and the zone.
  row.ExcludeMasks = {&mask, nullptr};
  auto& zone = Make<PrefabsPlacementZone>("Zone");
  zone.ZoneWidth = 3.f;
  DebugDraw& draw = scene.System<DebugDraw>();
  draw.SetEnabled(true);
  scene.Frame(0.02f);
  ASSERT_EQ(draw.lines().size(), 1u);
  EXPECT_EQ(draw.lines()[0].from, glm::vec3(0.f, 0.f, 10.f));
  EXPECT_EQ(draw.lines()[0].to, glm::vec3(4.f, 0.f, 10.f));
  EXPECT_EQ(draw.boxes().size(), 2u);  // the gate and the zone
  // A generator whose object is inactive draws nothing, and the lines of the earlier frame do not
  // linger.
  holder.SetActive(false);
  scene.Frame(0.02f);
  EXPECT_TRUE(draw.lines().empty());
}

}  // namespace
}  // namespace shelter::game
