/*
 * Plays the end-of-level celebration in a simulated scene and checks when its parts happen, then
 * checks separately how an animal wanders. The fixture's Build assembles level, junk, visitors and
 * animals inside the world's start callback, so a test calls it once before stepping frames.
 * Clearing the one junk completes the level, which sets off the effect; the tests then watch
 * active flags, speeds and positions from outside. Whether that junk is cleared during setup or
 * after a second of play decides if the celebration runs at all.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/navigation/PathAgent.h"
#include "engine/navigation/PointGraph.h"
#include "engine/particles/ParticleEffect.h"
#include "game/core/ParticlesProvider.h"
#include "game/junk/JunkTestWorld.h"
#include "game/levels/AnimalMovement.h"
#include "game/levels/GameLevel.h"
#include "game/levels/GameLevelFinishEffect.h"
#include "game/levels/Visitor.h"
#include "game/levels/VisitorPathPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace shelter::game {
namespace {

using testing::JunkWorld;
using testing::TempFolder;

CodePrefab EffectTemplate(const std::string& name, float duration) {
  // The duration is captured by value, so the prefab may run this builder after EffectTemplate has
  // returned.
  return CodePrefab(name, [duration](GameObject& root) {
    auto& effect = root.AddComponent<ParticleEffect>();
    effect.duration = duration;
    effect.looping = false;
  });
}

// A level of one junk with a celebration of three animals and two final-point visitors.
class CelebrationTest : public ::testing::Test {
 protected:
  void Build(bool restoredComplete) {
    world.dt = 0.02f;
    world.Start([&](JunkWorld& w) {
      Scene& scene = *w.scene;
      GameObject& levelObject = scene.CreateObject("Level");
      level = &levelObject.AddComponent<GameLevel>();
      junk = &w.AddJunk("Last junk", {20, 0, 0}, 10.f, {}, &levelObject);
      level->junks = {junk};
      // Clearing the junk here, while the scene is still being assembled, makes the level complete
      // from its start, as a loaded save would.
      if (restoredComplete) junk->Damage(100.f);

      GameObject& points = scene.CreateObject("Points");
      auto& graph = scene.CreateObject("Graph").AddComponent<PointGraph>();
      graph.root = &points;
      GameObject& effectObject = scene.CreateObject("Celebration", &levelObject);
      effect = &effectObject.AddComponent<GameLevelFinishEffect>();
      camera = &scene.CreateObject("Celebration camera");
      camera->SetActive(false);
      effect->customCamera = camera;
      // Visitor i gets its own pair of points, a start at (i, 0, 0) and a final at (i, 0, 3),
      // joined by one connection. No connection joins the two pairs.
      for (int i = 0; i < 2; ++i) {
        GameObject& start = scene.CreateObject("Start " + std::to_string(i), &points);
        start.transform().SetPosition({static_cast<float>(i), 0, 0});
        auto& startPoint = start.AddComponent<VisitorPathPoint>();
        GameObject& final = scene.CreateObject("Final " + std::to_string(i), &points);
        final.transform().SetPosition({static_cast<float>(i), 0, 3});
        auto& finalPoint = final.AddComponent<VisitorPathPoint>();
        // Closed from the start, so a visitor can't wander here early. The tests read this flag to
        // tell whether a visitor was sent.
        finalPoint.Walkable = false;
        graph.connections.push_back({&start, &final});
        GameObject& v = scene.CreateObject("Visitor " + std::to_string(i));
        v.transform().SetPosition(start.transform().position());
        // At 1 unit per second the 3 units to the final point take about 3 s; at the celebration's
        // fivefold speed, about 0.6 s.
        v.AddComponent<PathAgent>().maxSpeed = 1.f;
        auto& visitor = v.AddComponent<Visitor>();
        visitor.startPoint = &startPoint;
        visitors.push_back(&visitor);
        effect->visitorsPoints.push_back({&visitor, &finalPoint});
      }
      for (int i = 0; i < 3; ++i) {
        GameObject& animal = scene.CreateObject("Animal " + std::to_string(i), &levelObject);
        animal.transform().SetPosition({static_cast<float>(2 * i), 0, 5});
        // Half size, so the later check that an animal has grown back to its own scale would fail
        // if growth ended at 1.
        animal.transform().SetLocalScale(glm::vec3(0.5f));
        animal.SetActive(false);
        animals.push_back(&animal);
      }
      effect->animals = animals;
      effect->animalAppearEffect = &glow;
      effect->animalPoofEffect = &poof;
      effect->emojiParticles = {&emojiA, &emojiB};
      effect->particlesObjects = {&burst};
      effect->particlesCount = 3;
      effect->particlesZone = {4, 2, 4};
      effect->effectsFrequencyDelay = {0.2f, 0.4f};
    });
    provider = &world.Resolve<ParticlesProvider>();
  }

  // Emoji instances under the visitors.
  int EmojisShown() const {
    // Looks at direct children of the visitors and counts the active ones, so a finished emoji
    // that is switched off but still parented there adds nothing.
    int count = 0;
    for (const Visitor* v : visitors)
      for (std::size_t i = 0; i < v->gameObject().childCount(); ++i)
        if (v->gameObject().child(i).activeSelf() && v->gameObject().child(i).GetComponent<ParticleEffect>()) ++count;
    return count;
  }

  TempFolder folder{"celebration"};
  JunkWorld world{folder.path()};
  CodePrefab glow = EffectTemplate("Glow", 3.f);
  CodePrefab poof = EffectTemplate("Poof", 1.f);
  CodePrefab emojiA = EffectTemplate("Emoji A", 1.f);
  CodePrefab emojiB = EffectTemplate("Emoji B", 1.f);
  CodePrefab burst = EffectTemplate("Burst", 0.5f);
  GameLevel* level = nullptr;
  Junk* junk = nullptr;
  GameLevelFinishEffect* effect = nullptr;
  GameObject* camera = nullptr;
  ParticlesProvider* provider = nullptr;
  std::vector<Visitor*> visitors;
  std::vector<GameObject*> animals;
};

TEST_F(CelebrationTest, AnimalsAppearOneByOneAndTheCameraIsReleasedAtFiveSeconds) {
  Build(false);
  // At 0.02 s a frame this is 1.2 s of play.
  world.Frames(60);  // past the first second
  for (GameObject* a : animals) ASSERT_FALSE(a->activeSelf());
  // Read before the junk is cleared, because the celebration changes the speed.
  const float speed = visitors[0]->Speed();

  const float start = world.scene->time().time();
  // Completion and the start of the celebration both happen inside this call: no frame is stepped
  // before the checks below, so camera, speed and final points must already have changed.
  junk->Damage(100.f);
  ASSERT_TRUE(level->IsComplete());
  EXPECT_TRUE(camera->activeSelf());
  EXPECT_TRUE(effect->IsRunning());
  EXPECT_FLOAT_EQ(visitors[0]->Speed(), speed * 5.f);
  EXPECT_TRUE(effect->visitorsPoints[0].PathPoint->Walkable);

  // -1 means not seen yet. A time is written once, on the first frame that shows the change.
  std::vector<float> appeared(animals.size(), -1.f);
  float completedAt = -1.f, cameraOffAt = -1.f;
  int mostEmojis = 0;
  bool emojisBeforeFirstAnimal = false;
  // The window runs 3 s past the expected completion at 5 s, which leaves time for the last bursts
  // to end before IsRunning is checked.
  while (world.scene->time().time() - start < 8.f) {
    world.Frame();
    const float t = world.scene->time().time() - start;
    for (std::size_t i = 0; i < animals.size(); ++i)
      if (appeared[i] < 0.f && animals[i]->activeSelf()) appeared[i] = t;
    const int emojis = EmojisShown();
    // The appearance times were updated just above, so an emoji shown in the same frame as the
    // first animal is accepted.
    if (emojis > 0 && appeared[0] < 0.f) emojisBeforeFirstAnimal = true;
    mostEmojis = std::max(mostEmojis, emojis);
    if (completedAt < 0.f && effect->IsComplete()) {
      completedAt = t;
      EXPECT_EQ(EmojisShown(), 0) << "emojis still out when the celebration completed";
    }
    if (cameraOffAt < 0.f && !camera->activeSelf()) cameraOffAt = t;
  }
  // The first animal is due at 2.5 s and the next ones 0.25 s apart: 2.5 + 2 * 0.25 = 3 for the
  // third.
  const float expected[] = {2.5f, 2.75f, 3.f};
  for (std::size_t i = 0; i < animals.size(); ++i) EXPECT_NEAR(appeared[i], expected[i], 0.05f) << "animal " << i;
  EXPECT_NEAR(completedAt, 5.f, 0.1f);  // each wait ends on a frame boundary
  // Both times come from the same per-frame t, so this tolerance demands that the camera goes off
  // in the very frame that completes the celebration.
  EXPECT_NEAR(cameraOffAt, completedAt, 1e-4f);
  EXPECT_FALSE(emojisBeforeFirstAnimal);
  EXPECT_EQ(mostEmojis, 2);  // one over each final-point visitor, once
  for (GameObject* a : animals) EXPECT_EQ(a->transform().localScale(), glm::vec3(0.5f));  // grown back
  // The bursts played out and went back to the pool.
  EXPECT_FALSE(effect->IsRunning());
  // The visitors went to their final points and stay there.
  for (const auto& entry : effect->visitorsPoints)
    EXPECT_LE(glm::distance(entry.Visitor->transform().position(), entry.PathPoint->transform().position()), 0.25f);
}

TEST_F(CelebrationTest, ALevelRestoredCompleteShowsItsAnimalsAtOnceAndCelebratesNothing) {
  Build(true);
  // 300 frames are 6 s, longer than the 5 s a celebration takes, so one begun at the start would
  // show as complete below.
  world.Frames(300);
  for (GameObject* a : animals) EXPECT_TRUE(a->activeSelf());
  EXPECT_FALSE(camera->activeSelf());
  EXPECT_FALSE(effect->IsComplete());
  EXPECT_FALSE(effect->IsRunning());
  EXPECT_FALSE(effect->visitorsPoints[0].PathPoint->Walkable);  // nobody was sent
  EXPECT_EQ(provider->PoolCount(), 0u);
}

TEST(AnimalMovementTest, AnAnimalWandersWithinItsZoneAtItsHeight) {
  Application app;
  Scene scene(app);
  // A fixed seed repeats the same walks on each run, which keeps the distance and count thresholds
  // at the end stable.
  scene.random().Seed(5);
  scene.SuspendLifecycle();
  GameObject& dog = scene.CreateObject("Dog");
  dog.transform().SetPosition({10, 0.4f, -3});
  auto& movement = dog.AddComponent<AnimalMovement>();
  // The zone is a full width and depth centred on the start position: 4 by 2 allows 2 units either
  // way in x and 1 in z, so x stays in 8 to 12 and z in -4 to -2.
  movement.MovementZone = {4, 2};
  movement.MovementSpeed = 3.f;
  movement.PositionChangeFrequency = {0.1f, 0.3f};
  scene.ResumeLifecycle();

  float farX = 0.f, farZ = 0.f;
  int walks = 0;
  bool walking = false;
  for (int frame = 0; frame < 3000; ++frame) {
    scene.Frame(0.02f);
    const glm::vec3 p = dog.transform().position();
    ASSERT_LE(std::abs(p.x - 10.f), 2.f + 1e-4f);
    ASSERT_LE(std::abs(p.z + 3.f), 1.f + 1e-4f);
    ASSERT_FLOAT_EQ(p.y, 0.4f);
    farX = std::max(farX, std::abs(p.x - 10.f));
    farZ = std::max(farZ, std::abs(p.z + 3.f));
    // Counts the change from standing to walking, so a walk lasting many frames adds one.
    if (movement.IsWalking() && !walking) ++walks;
    walking = movement.IsWalking();
  }
  EXPECT_EQ(movement.StartPosition(), glm::vec3(10, 0.4f, -3));
  EXPECT_GT(walks, 20);
  // An animal that stood still would pass the bounds checks in the loop; these lower limits rule
  // that out.
  EXPECT_GT(farX, 1.5f);  // it really uses its zone
  EXPECT_GT(farZ, 0.7f);
}

}  // namespace
}  // namespace shelter::game
