/*
 * Builds a scene, switches virtual cameras on and off, steps time and checks where the main
 * camera's transform ends up. The fixture supplies one main camera object with a brain. Tests add
 * virtual cameras, change which one is live through activity, enabled state or priority, and move
 * time on with scene.Frame. The expected positions rest on a default blend of 0.5 s, so changing
 * that default breaks the numbers here. The last test does without the fixture, because it needs a
 * scene in which no camera system exists yet.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraSystem.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

namespace shelter::test {
namespace {

// The rotation leading from a to b is inverse(a) * b, and its angle is how far apart the two are.
float Degrees(const glm::quat& a, const glm::quat& b) { return glm::degrees(glm::angle(glm::normalize(glm::inverse(a) * b))); }

class VirtualCameraTest : public ::testing::Test {
 protected:
  VirtualCameraTest() {
    GameObject& o = scene.CreateObject("Main Camera");
    o.AddComponent<Camera>().isMain = true;
    brain = &o.AddComponent<CameraBrain>();
    cam = &o.transform();
  }

  // The component is added while the object is still active, and the requested state is applied
  // after that. No frame runs in between, so an inactive camera has not moved the main one.
  VirtualCamera& MakeVirtual(const std::string& name, const glm::vec3& position, float yawDegrees, bool active) {
    GameObject& o = scene.CreateObject(name);
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles({0, yawDegrees, 0});
    auto& v = o.AddComponent<VirtualCamera>();
    o.SetActive(active);
    return v;
  }

  // The small margin absorbs float rounding in the summed t. Run(0.25f) steps at 0, 0.05, 0.1,
  // 0.15 and 0.2, five frames; without the margin a sum just under 0.25 would add a sixth.
  void Run(float seconds, float dt = 0.05f) {
    for (float t = 0.f; t < seconds - 1e-4f; t += dt) scene.Frame(dt);
  }

  // Must come before the scene, which is built from it and, as members go in reverse order, is
  // destroyed first.
  Application app;
  Scene scene{app};
  // Both pointers are set by the constructor and refer to objects that the scene holds.
  CameraBrain* brain = nullptr;
  Transform* cam = nullptr;
};

TEST_F(VirtualCameraTest, BlendReachesTheViewAndReturnsToTheAuthoredPose) {
  VirtualCamera& chest = MakeVirtual("ChestCam", {10, 0, 0}, 90.f, false);
  const glm::quat chestRotation = chest.transform().rotation();
  // This frame is needed: a camera that is live on the brain's first frame is cut to, not blended
  // to.
  scene.Frame(0.05f);
  EXPECT_EQ(cam->position(), glm::vec3(0.f));

  chest.gameObject().SetActive(true);
  Run(0.25f);
  EXPECT_TRUE(brain->isBlending());
  EXPECT_GT(cam->position().x, 1.f);  // on its way, not there
  EXPECT_LT(cam->position().x, 9.f);

  // Makes 0.55 s in all, just past the end of the blend.
  Run(0.3f);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_NEAR(glm::distance(cam->position(), glm::vec3(10, 0, 0)), 0.f, 1e-4f);
  EXPECT_LT(Degrees(cam->rotation(), chestRotation), 0.01f);

  chest.gameObject().SetActive(false);
  Run(0.25f);
  EXPECT_GT(cam->position().x, 1.f);
  Run(0.3f);
  EXPECT_NEAR(glm::length(cam->position()), 0.f, 1e-4f);
  EXPECT_LT(Degrees(cam->rotation(), glm::quat(1, 0, 0, 0)), 0.01f);

  // Back at rest the brain leaves the camera to whoever moves it.
  cam->SetPosition({0, 3, 0});
  Run(0.2f);
  EXPECT_EQ(cam->position(), glm::vec3(0, 3, 0));
}

// Linear motion would stand at 2 after 0.1 s of 0.5 s, so a smaller x shows the slow start. An
// ease that is symmetric about its middle passes 5 at half time.
TEST_F(VirtualCameraTest, BlendFollowsAnEaseInOutCurve) {
  VirtualCamera& view = MakeVirtual("View", {10, 0, 0}, 0.f, false);
  scene.Frame(0.05f);
  view.gameObject().SetActive(true);
  Run(0.1f);  // a fifth of the way in time
  const float early = cam->position().x;
  Run(0.15f);  // half way in time
  const float middle = cam->position().x;
  EXPECT_LT(early, 2.f);  // slower than linear at the start
  EXPECT_NEAR(middle, 5.f, 1e-3f);
}

// The live camera is read with no frame in between, so the choice must follow each change of state
// at once.
TEST_F(VirtualCameraTest, MostRecentlyActivatedWinsAndHigherPriorityOverrides) {
  VirtualCamera& a = MakeVirtual("A", {1, 0, 0}, 0.f, true);
  VirtualCamera& b = MakeVirtual("B", {2, 0, 0}, 0.f, true);
  CameraSystem& system = scene.System<CameraSystem>();
  EXPECT_EQ(system.Live(), &b);
  EXPECT_TRUE(b.isLive());
  EXPECT_FALSE(a.isLive());

  // Switching off and on again counts as a new activation, which puts A ahead of B.
  a.gameObject().SetActive(false);
  a.gameObject().SetActive(true);
  EXPECT_EQ(system.Live(), &a);
  a.SetEnabled(false);
  EXPECT_EQ(system.Live(), &b);

  VirtualCamera& important = MakeVirtual("Important", {3, 0, 0}, 0.f, false);
  important.priority = 20;
  important.gameObject().SetActive(true);
  a.SetEnabled(true);  // later, but lower priority
  EXPECT_EQ(system.Live(), &important);
  EXPECT_EQ(brain->activeVirtualCamera(), &important);
}

// Exact equality is intended, since a cut involves no interpolation that could round.
TEST_F(VirtualCameraTest, FirstFrameCutsToTheLiveView) {
  MakeVirtual("Hero", {4, 2, 0}, 0.f, true);
  scene.Frame(0.05f);
  EXPECT_EQ(cam->position(), glm::vec3(4, 2, 0));
  EXPECT_FALSE(brain->isBlending());
}

TEST_F(VirtualCameraTest, FollowCameraKeepsItsOffsetAndLooksAtTheTarget) {
  GameObject& hero = scene.CreateObject("Hero");
  hero.transform().SetPosition({1, 0, 1});
  // Kept inactive until target and offset are set, so that it goes live fully configured.
  VirtualCamera& follow = MakeVirtual("HeroCam", {0, 0, 0}, 0.f, false);
  follow.follow = &hero.transform();
  follow.lookAt = &hero.transform();
  follow.followOffset = {0, 5, -7};
  follow.gameObject().SetActive(true);
  scene.Frame(0.05f);

  // Target (1, 0, 1) plus offset (0, 5, -7) gives (1, 5, -6).
  EXPECT_NEAR(glm::distance(follow.transform().position(), glm::vec3(1, 5, -6)), 0.f, 1e-4f);
  const glm::vec3 toHero = glm::normalize(hero.transform().position() - follow.transform().position());
  EXPECT_NEAR(glm::distance(follow.transform().forward(), toHero), 0.f, 1e-4f);
  EXPECT_NEAR(glm::distance(cam->position(), glm::vec3(1, 5, -6)), 0.f, 1e-4f);

  hero.transform().SetPosition({3, 0, 4});
  // With damping left at its default, one frame is enough to cover the whole move: (3, 0, 4) plus
  // the offset is (3, 5, -3).
  scene.Frame(0.05f);
  EXPECT_NEAR(glm::distance(cam->position(), glm::vec3(3, 5, -3)), 0.f, 1e-4f);
}

TEST_F(VirtualCameraTest, DampedFollowLagsThenCatchesUp) {
  GameObject& hero = scene.CreateObject("Hero");
  VirtualCamera& follow = MakeVirtual("HeroCam", {0, 0, 0}, 0.f, true);
  follow.follow = &hero.transform();
  follow.followOffset = {0, 0, -5};
  follow.damping = 1.f;
  scene.Frame(0.05f);
  EXPECT_NEAR(follow.transform().position().z, -5.f, 1e-4f);  // snaps when it goes live

  // The target jumps 10 units. One damped frame may cover less than half of that, and two more
  // seconds must close the gap to 0.01.
  hero.transform().SetPosition({10, 0, 0});
  scene.Frame(0.05f);
  const float x = follow.transform().position().x;
  EXPECT_GT(x, 0.f);
  EXPECT_LT(x, 5.f);
  Run(2.f);
  EXPECT_NEAR(follow.transform().position().x, 10.f, 0.01f);
}

TEST_F(VirtualCameraTest, DestroyedLiveCameraHandsBackWithoutDangling) {
  VirtualCamera& view = MakeVirtual("View", {6, 0, 0}, 0.f, false);
  scene.Frame(0.05f);
  view.gameObject().SetActive(true);
  Run(0.6f);
  // The object goes at the end of the next frame, so of the 0.6 s that follow about 0.55 s remain
  // for the blend back.
  scene.Destroy(view.gameObject());
  Run(0.6f);
  EXPECT_NEAR(glm::length(cam->position()), 0.f, 1e-4f);
  EXPECT_EQ(scene.System<CameraSystem>().virtualCameraCount(), 0u);
}

}  // namespace
}  // namespace shelter::test

namespace shelter::test {
namespace {

// Stands in for a tween system whose callback switches a virtual camera on.
class SwitchOnLater : public SceneSystem {
 public:
  explicit SwitchOnLater(Scene& scene) : SceneSystem(scene) {}
  void AfterUpdate() override {
    // The activeSelf check makes this act once; until the test sets a target it does nothing.
    if (target && !target->activeSelf()) target->SetActive(true);
  }
  GameObject* target = nullptr;
};

class RunsLast : public SceneSystem {
 public:
  explicit RunsLast(Scene& scene) : SceneSystem(scene) {}
  int Order() const override { return 10; }
};

TEST(VirtualCameraSystem, CameraSwitchedOnFromAnotherSystemTakesTheView) {
  Application app;
  Scene scene{app};
  auto& switcher = scene.System<SwitchOnLater>();
  scene.System<RunsLast>();  // so the list holds a system after the one that runs
  GameObject& view = scene.CreateObject("View");
  // Deactivated before the component is added, so nothing wakes and no camera system is created
  // yet, as the check below confirms.
  view.SetActive(false);
  view.transform().SetPosition({0, 7, 0});
  view.AddComponent<VirtualCamera>();
  EXPECT_EQ(scene.FindSystem<CameraSystem>(), nullptr);
  switcher.target = &view;
  scene.Frame(0.05f);  // creates the camera system in the middle of the frame's system calls
  ASSERT_NE(scene.FindSystem<CameraSystem>(), nullptr);
  EXPECT_EQ(scene.FindSystem<CameraSystem>()->Live(), view.GetComponent<VirtualCamera>());
}

}  // namespace
}  // namespace shelter::test
