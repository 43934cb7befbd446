#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/hero/Hero.h"
#include "game/utilities/ObstacleMaterialSwitcher.h"
#include "game/utilities/OrbitCamera.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace shelter::game {
namespace {

class OrbitCameraTest : public ::testing::Test {
 protected:
  OrbitCameraTest() {
    // The centre lies away from the origin, so a camera that circled the origin instead would be
    // noticed.
    centre.transform().SetPosition({1.f, 2.f, 3.f});
    orbit = &scene.CreateObject("Camera").AddComponent<OrbitCamera>();
    orbit->OrbitCenter = &centre.transform();
    orbit->OrbitDistance = 5.f;
  }
  // The length matters: the expected turns are worked out for frames of 0.1 s.
  void Frame() { scene.Frame(0.1f); }

  Application app;
  Scene scene{app};
  InputState& input = scene.System<InputState>();
  GameObject& centre = scene.CreateObject("Centre");
  OrbitCamera* orbit = nullptr;
};

TEST_F(OrbitCameraTest, StartsFromItsInitialAnglesAndLooksAtTheCentre) {
  GameObject& other = scene.CreateObject("Other");
  // The object stays off until its fields are set, because the start angles are taken when it
  // becomes active; the two checks after activation pass before any frame has run.
  other.SetActive(false);
  auto& late = other.AddComponent<OrbitCamera>();
  late.InitialRotation = {30.f, 45.f};
  late.OrbitCenter = &centre.transform();
  late.OrbitDistance = 5.f;
  other.SetActive(true);
  EXPECT_FLOAT_EQ(late.rotationX, 30.f);
  EXPECT_FLOAT_EQ(late.rotationY, 45.f);
  Frame();
  const Transform& t = other.transform();
  EXPECT_NEAR(glm::distance(t.position(), centre.transform().position()), 5.f, 1e-4f);
  const glm::vec3 toCentre = glm::normalize(centre.transform().position() - t.position());
  // Two unit vectors have a dot product of 1 only when they point the same way.
  EXPECT_NEAR(glm::dot(t.forward(), toCentre), 1.f, 1e-5f);
  // Pitched 45 degrees down onto the centre, so the camera is above it.
  EXPECT_NEAR(t.position().y - 2.f, 5.f * std::sin(glm::radians(45.f)), 1e-4f);
  EXPECT_NEAR(t.up().y, std::cos(glm::radians(45.f)), 1e-4f);  // no roll
}

TEST_F(OrbitCameraTest, TurnsUnderOneFingerOrTheHeldMouseOnly) {
  struct Case {
    const char* what;
    int touches;
    bool mouseHeld;
    glm::vec2 pointerMove;
    glm::vec2 mouseAxis;
    glm::vec2 turn;  // expected change of (rotationX, rotationY)
  };
  // Sensitivity 15 and frames of 0.1 s: a unit of drag turns 1.5 degrees.
  const Case cases[] = {
      {"one touch uses its pixels", 1, true, {10.f, -4.f}, {100.f, 100.f}, {15.f, -6.f}},
      {"two touches, no button", 2, false, {10.f, 0.f}, {3.f, 3.f}, {0.f, 0.f}},
      {"no touch, no button", 0, false, {0.f, 0.f}, {3.f, 3.f}, {0.f, 0.f}},
      {"two touches and the button: the mouse axes", 2, true, {10.f, 0.f}, {2.f, 1.f}, {3.f, 1.5f}},
  };
  // With 1.5 degrees per unit, a touch moved by (10, -4) turns the camera by (15, -6), and its
  // mouse axes of 100 must be ignored. In the last case the pixels are ignored instead, and axes
  // of (2, 1) give (3, 1.5).
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Releases everything and lets a frame pass, so no case starts in the middle of the previous
    // one's drag.
    input.SetPointer(false, {100.f, 100.f});
    input.SetTouchCount(0);
    Frame();
    const glm::vec2 before(orbit->rotationX, orbit->rotationY);
    // The press gets a frame of its own, without movement. The comparison of `start` with `before`
    // then shows that pressing alone turns nothing, and the frame after it measures the drag only.
    if (c.mouseHeld || c.touches == 1) input.SetPointer(true, {100.f, 100.f});
    Frame();
    input.SetTouchCount(c.touches);
    if (c.mouseHeld || c.touches == 1) input.MovePointer(glm::vec2(100.f) + c.pointerMove);
    // Added in every case, also where no turn is expected, so that there is some movement to
    // ignore.
    input.AddMouseAxis(c.mouseAxis);
    const glm::vec2 start(orbit->rotationX, orbit->rotationY);
    EXPECT_EQ(start, before);
    Frame();
    EXPECT_NEAR(orbit->rotationX - start.x, c.turn.x, 1e-3f);
    EXPECT_NEAR(orbit->rotationY - start.y, c.turn.y, 1e-3f);
  }
}

class ObstacleSwitcherTest : public ::testing::Test {
 protected:
  // The camera stays at the origin and the hero stands 10 along +z, so the ray runs straight down
  // the z axis until a test moves the hero.
  ObstacleSwitcherTest() {
    GameObject& eye = scene.CreateObject("Main Camera");
    eye.AddComponent<Camera>().isMain = true;
    GameObject& heroObject = scene.CreateObject("Hero");
    heroObject.transform().SetPosition({0.f, 0.f, 10.f});
    hero = &heroObject.AddComponent<Hero>();
    ghost->SetTransparent(true);
  }
  // A unit box on the camera's line (+z), with a renderer of its own material.
  GameObject& Block(const std::string& name, float z, float x = 0.f) {
    GameObject& o = scene.CreateObject(name);
    o.transform().SetPosition({x, 0.f, z});
    o.AddComponent<BoxCollider>();
    return o;
  }
  // The switcher sits on an object of its own, so switching the obstacle off does not switch it
  // off too. It is filled in completely before Start, which is called by hand because no frame
  // does it.
  ObstacleMaterialSwitcher& Switcher(GameObject& obstacle) {
    auto& r = obstacle.AddComponent<MeshRenderer>(Mesh::Box(), own);
    auto& s = scene.CreateObject(obstacle.name() + " switcher").AddComponent<ObstacleMaterialSwitcher>();
    s.obstacle = &obstacle;
    s.renderer = &r;
    s.ghostMaterial = ghost;
    s.hero = hero;
    s.Start();
    return s;
  }

  void Frame() { scene.Frame(0.1f); }

  Application app;
  Scene scene{app};
  Hero* hero = nullptr;
  std::shared_ptr<Material> own = std::make_shared<Material>("Bark");
  std::shared_ptr<Material> ghost = std::make_shared<Material>("Ghost");
};

TEST_F(ObstacleSwitcherTest, GhostsObstaclesInFrontOfAndBehindTheHeroOnly) {
  auto& front = Switcher(Block("Front", 5.f));
  auto& behind = Switcher(Block("Behind", 15.f));
  // Three to the side, the unit box covers x from 2.5 to 3.5 and the ray at x = 0 misses it.
  auto& aside = Switcher(Block("Aside", 5.f, 3.f));
  for (auto* s : {&front, &behind, &aside}) s->Update();
  EXPECT_EQ(front.renderer->sharedMaterial(), ghost);
  EXPECT_EQ(behind.renderer->sharedMaterial(), ghost);  // the ray does not stop at the hero
  EXPECT_EQ(aside.renderer->sharedMaterial(), own);
  EXPECT_EQ(front.initialMaterial(), own);

  // The hero steps aside: the obstacle gets its own material back.
  hero->transform().SetPosition({-6.f, 0.f, 10.f});
  // The ray now slants and passes z = 5 at x = -3, well clear of a block that reaches only to
  // -0.5.
  front.Update();
  EXPECT_FALSE(front.ghosted());
  EXPECT_EQ(front.renderer->sharedMaterial(), own);
}

TEST_F(ObstacleSwitcherTest, OnlyTheTenRecordedHitsAreExamined) {
  std::vector<GameObject*> blocks;
  // Twelve blocks with centres from 1.0 to 8.7, all on the ray and nearer than the hero, so at
  // least two find no place among the ten hits.
  for (int i = 0; i < 12; ++i) blocks.push_back(&Block("Block " + std::to_string(i), 1.f + 0.7f * i));
  // Which ten a cast records is not set; an obstacle it leaves out stays as it is.
  std::array<RaycastHit, ObstacleMaterialSwitcher::kMaxHits> hits{};
  const Ray ray{{0.f, 0.f, 0.f}, {0.f, 0.f, 1.f}};
  // The test casts the same ray itself to learn which blocks are recorded. The switchers are added
  // only afterwards and bring no colliders, so their own casts meet the same set.
  ASSERT_EQ(Physics::RaycastNonAlloc(scene, ray, hits), 10);
  GameObject* missed = nullptr;
  GameObject* recorded = &hits[0].collider->gameObject();
  for (GameObject* b : blocks) {
    const bool found = std::any_of(hits.begin(), hits.end(), [&](const RaycastHit& h) { return &h.collider->gameObject() == b; });
    if (!found) missed = b;
  }
  ASSERT_NE(missed, nullptr);
  auto& left = Switcher(*missed);
  auto& seen = Switcher(*recorded);
  left.Update();
  seen.Update();
  EXPECT_FALSE(left.ghosted());
  EXPECT_TRUE(seen.ghosted());
}

TEST_F(ObstacleSwitcherTest, TheSwitchersShareOneCastAFrameAndNoneWhileTheViewStandsStill) {
  auto& front = Switcher(Block("Front", 5.f));
  auto& behind = Switcher(Block("Behind", 15.f));
  auto& aside = Switcher(Block("Aside", 5.f, 3.f));
  hero->SetEnabled(false);  // only its place matters here; it has no location to walk in
  Frame();
  // The two on the line cast on their first update (they have never seen their obstacles);
  // the one aside needs no cast, the ray misses its box.
  const std::uint64_t first = ObstacleMaterialSwitcher::RayCasts(scene);
  EXPECT_EQ(first, 2u);
  // The hero walks along the line, then off it: one cast a frame serves all three.
  for (int i = 1; i <= 4; ++i) {
    hero->transform().SetPosition({0.f, 0.f, 10.f + 0.5f * static_cast<float>(i)});
    Frame();
    EXPECT_TRUE(front.ghosted());
    EXPECT_TRUE(behind.ghosted());
    EXPECT_FALSE(aside.ghosted());
  }
  EXPECT_EQ(ObstacleMaterialSwitcher::RayCasts(scene), first + 4);
  hero->transform().SetPosition({6.f, 0.f, 10.f});  // the line passes x = 3 at z = 5
  Frame();
  EXPECT_FALSE(front.ghosted());
  EXPECT_FALSE(behind.ghosted());
  EXPECT_TRUE(aside.ghosted());
  EXPECT_EQ(ObstacleMaterialSwitcher::RayCasts(scene), first + 5) << "only the one now on the line casts";
  // Standing still costs no cast at all.
  const std::uint64_t moved = ObstacleMaterialSwitcher::RayCasts(scene);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(ObstacleMaterialSwitcher::RayCasts(scene), moved);
  // One obstacle moving onto the line while the view stands still casts afresh.
  scene.Find("Front")->transform().SetPosition({3.f, 0.f, 5.5f});
  Frame();
  EXPECT_EQ(ObstacleMaterialSwitcher::RayCasts(scene), moved + 1);
  EXPECT_TRUE(front.ghosted());
  EXPECT_TRUE(aside.ghosted());
}

TEST_F(ObstacleSwitcherTest, FollowsTheObstacleWhileCameraAndHeroStandStill) {
  // The ray is only cast again when something it depends on changed; with the view still,
  // every change of the obstacle itself must still be seen.
  GameObject& block = Block("Front", 5.f);
  auto& s = Switcher(block);
  auto* collider = block.GetComponent<BoxCollider>();
  struct Case {
    const char* change;
    std::function<void()> apply;
    bool ghosted;
  };
  // The changes build on one another, so their order matters. The sliver, centred at 0.4 and 0.1
  // wide, covers x from 0.35 to 0.45 and misses the ray. Growing it back leaves the centre at 0.4,
  // yet a width of 1 covers -0.1 to 0.9 and meets the ray again.
  const std::vector<Case> cases = {
      {"nothing", [] {}, true},
      {"moved aside", [&] { block.transform().SetPosition({3.f, 0.f, 5.f}); }, false},
      {"moved back", [&] { block.transform().SetPosition({0.f, 0.f, 5.f}); }, true},
      {"collider off", [&] { collider->SetEnabled(false); }, false},
      {"collider on", [&] { collider->SetEnabled(true); }, true},
      {"collider's centre moved off the line", [&] { collider->center = glm::vec3(3.f, 0.f, 0.f); }, false},
      {"collider's centre back", [&] { collider->center = glm::vec3(0.f); }, true},
      {"collider shrunk to a sliver aside", [&] { collider->center = glm::vec3(0.4f, 0.f, 0.f); collider->size = glm::vec3(0.1f); }, false},
      {"collider grown back", [&] { collider->size = glm::vec3(1.f); }, true},
      {"obstacle off", [&] { block.SetActive(false); }, false},
      {"obstacle on", [&] { block.SetActive(true); }, true},
  };
  for (const Case& c : cases) {
    c.apply();
    // One update has to be enough to notice a change, in either direction.
    s.Update();
    EXPECT_EQ(s.ghosted(), c.ghosted) << c.change;
    EXPECT_EQ(s.renderer->sharedMaterial(), c.ghosted ? ghost : own) << c.change;
  }
}

TEST_F(ObstacleSwitcherTest, ShowsItsRayInTheDebugView) {
  auto& s = Switcher(Block("Front", 5.f));
  DebugDraw& draw = scene.System<DebugDraw>();
  draw.SetEnabled(true);
  s.Update();
  // Called by hand, as no frame runs here to gather the lines.
  draw.CollectSources();
  ASSERT_EQ(draw.lines().size(), 1u);
  EXPECT_EQ(draw.lines()[0].to, glm::vec3(0.f, 0.f, 10.f));
  EXPECT_EQ(draw.lines()[0].color, Color(1.f, 0.2f, 0.2f));
}

}  // namespace
}  // namespace shelter::game
