// The bundled shelter's dressing generators as the scene file stores them: each kind is
// used, its stored copies are the ones its fields lay out (laid out again here with the
// seed `shelter-design dress` draws with), and none of them stands in anybody's way.
#include "app/Registration.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneFile.h"
#include "game/junk/Junk.h"
#include "game/utilities/FenceSpawner.h"
#include "game/utilities/PrefabsPlacementZone.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

namespace shelter::test {
namespace {

class DressingContentTest : public ::testing::Test {
 protected:
  DressingContentTest() {
    file = SceneFile::Load(app::SharedRegistry(), std::string(SHELTER_SOURCE_DIR) + "/assets/scenes/shelter.json");
    file->Build(scene);
  }

  // The stored copies are the layout, slot by slot: the template (the copy is named after
  // it), the pose in the generator's space (as dress rounds it) and nothing else under
  // the generator that the list misses.
  static void ExpectStoredAsLaidOut(const GameObject& generator, const std::vector<GameObject*>& stored,
                                    const std::vector<game::DressingPlacement>& layout) {
    SCOPED_TRACE(generator.path());
    ASSERT_FALSE(layout.empty());
    ASSERT_EQ(stored.size(), layout.size());
    for (std::size_t i = 0; i < layout.size(); ++i) {
      SCOPED_TRACE(i);
      const GameObject* copy = stored[i];
      ASSERT_NE(copy, nullptr);
      EXPECT_EQ(copy->parent(), &generator);
      EXPECT_EQ(copy->name(), layout[i].prefab->name() + " " + std::to_string(i + 1));
      const Transform& t = copy->transform();
      for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(t.localPosition()[axis], layout[i].position[axis], 1e-3f);
        EXPECT_NEAR(t.localScale()[axis], layout[i].scale[axis], 1e-3f);
      }
      const glm::quat expected(glm::radians(layout[i].eulerAngles));
      EXPECT_NEAR(std::abs(glm::dot(expected, t.localRotation())), 1.f, 1e-4f);
    }
  }

  // Dressing is looked at, never walked into: no stored copy carries a solid collider.
  static void ExpectNothingSolid(const std::vector<GameObject*>& stored) {
    for (const GameObject* copy : stored) {
      std::vector<Collider*> colliders;
      copy->GetComponentsInChildren(colliders, true);
      for (const Collider* c : colliders) EXPECT_TRUE(c->isTrigger) << c->gameObject().path() << " would stop the hero";
    }
  }

  Application app;
  Scene scene{app};
  std::unique_ptr<SceneFile> file;
};

TEST_F(DressingContentTest, EveryFenceSpawnerStoresTheFencesOfItsRectangle) {
  std::vector<game::FenceSpawner*> spawners;
  scene.FindObjectsOfType(spawners, true);
  ASSERT_FALSE(spawners.empty()) << "the shelter fences nothing with a FenceSpawner";
  for (game::FenceSpawner* fences : spawners) {
    Random random(game::DressingSeed(fences->gameObject().path()));
    const auto layout = fences->Layout(random);
    EXPECT_EQ(layout.size(), 2u * static_cast<std::size_t>(fences->WidthCount + fences->LengthCount));
    ExpectStoredAsLaidOut(fences->gameObject(), fences->spawnedInstances, layout);
    ExpectNothingSolid(fences->spawnedInstances);
  }
}

TEST_F(DressingContentTest, EveryPlacementZoneStoresItsScatterInsideTheZone) {
  std::vector<game::PrefabsPlacementZone*> zones;
  scene.FindObjectsOfType(zones, true);
  ASSERT_FALSE(zones.empty()) << "the shelter scatters nothing with a PrefabsPlacementZone";
  for (game::PrefabsPlacementZone* zone : zones) {
    Random random(game::DressingSeed(zone->gameObject().path()));
    const auto layout = zone->Layout(random);
    EXPECT_EQ(static_cast<int>(layout.size()), zone->Count);
    ExpectStoredAsLaidOut(zone->gameObject(), zone->spawnedInstances, layout);
    ExpectNothingSolid(zone->spawnedInstances);
    for (const GameObject* copy : zone->spawnedInstances) {
      // Props, not level junk: a junk here would be missing from every level's list.
      EXPECT_EQ(copy->GetComponentInChildren<game::Junk>(true), nullptr) << copy->path();
      EXPECT_LE(std::abs(copy->transform().localPosition().x), zone->ZoneWidth * 0.5f + 1e-3f);
      EXPECT_LE(std::abs(copy->transform().localPosition().z), zone->ZoneLength * 0.5f + 1e-3f);
    }
  }
}

}  // namespace
}  // namespace shelter::test
