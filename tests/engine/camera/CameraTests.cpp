/*
 * Checks how a camera maps points between world, viewport and screen, which boxes its frustum lets
 * through, which camera counts as the main one, and how the view widens on narrow screens. The
 * fixture holds an application, whose screen size gives the camera its aspect, and a scene that
 * owns the cameras. Tests build a camera through one helper, then compare projected points with
 * values worked out by trigonometry, or send a point to the screen and back. The screen size may
 * change in the middle of a test, and the next query must already follow it.
 */
#include "engine/camera/Camera.h"
#include "engine/camera/GeometryUtility.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace shelter::test {
namespace {

class CameraTest : public ::testing::Test {
 protected:
  // The camera belongs to its object and the object to the scene, so the returned reference is
  // good until that object is destroyed. Several cameras can be made side by side in one test.
  Camera& MakeCamera(const std::string& name, const glm::vec3& position, const glm::vec3& euler = glm::vec3(0.f)) {
    GameObject& o = scene.CreateObject(name);
    o.transform().SetPosition(position);
    o.transform().SetEulerAngles(euler);
    return o.AddComponent<Camera>();
  }

  // Declared before the scene, which is constructed from it; members are destroyed in reverse, so
  // the scene also goes first.
  Application app;  // 1280 x 720
  Scene scene{app};
};

struct PoseCase {
  // Becomes the suffix of the test's name, so it must be unique within the suite and hold only
  // letters, digits and underscores.
  const char* name;
  glm::vec3 position;
  glm::vec3 euler;
  float depth;
};

class StraightAhead : public CameraTest, public ::testing::WithParamInterface<PoseCase> {};

// The z of a screen point is the signed distance along the camera's forward axis in world units,
// not a depth squeezed into 0 to 1. Whatever the pose, a point straight ahead lands on half of
// 1280 x 720, and the mirrored point behind gives the same distance with a minus sign.
TEST_P(StraightAhead, LandsAtTheScreenCentreWithItsDepth) {
  const PoseCase& c = GetParam();
  Camera& cam = MakeCamera("Cam", c.position, c.euler);
  const glm::vec3 point = cam.transform().position() + cam.transform().forward() * c.depth;
  const glm::vec3 s = cam.WorldToScreenPoint(point);
  EXPECT_NEAR(s.x, 640.f, 1e-2f);
  EXPECT_NEAR(s.y, 360.f, 1e-2f);
  EXPECT_NEAR(s.z, c.depth, 1e-3f);
  EXPECT_GT(s.z, 0.f);

  const glm::vec3 behind = cam.WorldToScreenPoint(cam.transform().position() - cam.transform().forward() * c.depth);
  EXPECT_NEAR(behind.z, -c.depth, 1e-3f);
  EXPECT_LT(behind.z, 0.f);
}

INSTANTIATE_TEST_SUITE_P(Cases, StraightAhead,
                         ::testing::Values(PoseCase{"Origin", {0, 0, 0}, {0, 0, 0}, 10.f},
                                           PoseCase{"TopDown", {5, 20, -3}, {60, 30, 0}, 4.f},
                                           PoseCase{"FacingBack", {-2, 1, 7}, {0, 180, 0}, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, ScreenAxesPointRightAndUpFromTheBottomLeft) {
  Camera& cam = MakeCamera("Cam", {0, 0, 0});
  EXPECT_GT(cam.WorldToScreenPoint({1, 0, 10}).x, 640.f);
  EXPECT_GT(cam.WorldToScreenPoint({0, 1, 10}).y, 360.f);
  // The top edge of a 60 degree view at depth 10 is tan(30) * 10 up.
  const glm::vec3 top = cam.WorldToScreenPoint({0, std::tan(glm::radians(30.f)) * 10.f, 10});
  EXPECT_NEAR(top.y, 720.f, 0.05f);
  // Half the width is half the height times the aspect: 5.77 * 1.78 is about 10.26 units at depth
  // 10, which must land on pixel column 0.
  const glm::vec3 left = cam.WorldToScreenPoint({-std::tan(glm::radians(30.f)) * 10.f * 1280.f / 720.f, 0, 10});
  EXPECT_NEAR(left.x, 0.f, 0.05f);
}

TEST_F(CameraTest, AspectFollowsTheScreenSize) {
  Camera& cam = MakeCamera("Cam", {0, 0, 0});
  // The camera is not told of the change. It has to read the size when asked: 600 / 800 gives
  // 0.75, and the centre column moves from 640 to 300.
  app.screenSize = {600, 800};
  EXPECT_FLOAT_EQ(cam.aspect(), 0.75f);
  EXPECT_NEAR(cam.WorldToScreenPoint({0, 0, 3}).x, 300.f, 1e-3f);
}

TEST_F(CameraTest, ScreenToWorldInvertsWorldToScreen) {
  Camera& cam = MakeCamera("Cam", {3, 4, -5}, {20, -35, 0});
  for (const glm::vec3 p : {glm::vec3(3, 4, 5), glm::vec3(-2, 0, 8), glm::vec3(1, 7, 1)}) {
    const glm::vec3 s = cam.WorldToScreenPoint(p);
    // Only points in front of the camera make a fair round trip, so a badly chosen one stops the
    // test here. The z returned with the pixel is what lets the way back find the right distance
    // along the ray.
    ASSERT_GT(s.z, 0.f);
    const glm::vec3 back = cam.ScreenToWorldPoint(s);
    EXPECT_NEAR(glm::distance(back, p), 0.f, 1e-3f);
  }
  const glm::vec3 v = cam.WorldToViewportPoint({3, 4, 5});
  EXPECT_NEAR(glm::distance(cam.ViewportToWorldPoint(v), glm::vec3(3, 4, 5)), 0.f, 1e-3f);
  const Ray ray = cam.ScreenPointToRay({640, 360});
  // Comparing the vectors themselves, not just their angle, also requires the ray's direction to
  // have unit length.
  EXPECT_NEAR(glm::distance(ray.direction, cam.transform().forward()), 0.f, 1e-4f);
}

TEST_F(CameraTest, ViewMatrixPutsTheCameraAtTheOriginLookingDownMinusZ) {
  Camera& cam = MakeCamera("Cam", {1, 2, 3}, {0, 90, 0});
  const glm::mat4 view = cam.worldToCameraMatrix();
  EXPECT_NEAR(glm::length(glm::vec3(view * glm::vec4(1, 2, 3, 1))), 0.f, 1e-5f);
  // World forward is plus z for an unturned camera, while view space looks down minus z, so a
  // point one unit ahead must come out at z = -1.
  const glm::vec3 ahead = glm::vec3(view * glm::vec4(cam.transform().position() + cam.transform().forward(), 1));
  EXPECT_NEAR(ahead.z, -1.f, 1e-5f);
}

// A thin box (no depth) straddling or just beyond one border of the view at depth 10.
struct BorderCase {
  const char* name;
  glm::vec3 center;
  glm::vec3 size;
  bool visible;
};

class FrustumBorder : public CameraTest, public ::testing::WithParamInterface<BorderCase> {};

// About 5.77 units. The 30 degrees are half of the 60 degree vertical view that a new camera has,
// so this must change along with that default.
const float kHalfH = std::tan(glm::radians(30.f)) * 10.f;  // at depth 10
// Must stay below kHalfH: variables at namespace scope are initialised in the order they are
// defined in a file, and this one reads the other.
const float kHalfW = kHalfH * 1280.f / 720.f;

TEST_P(FrustumBorder, BoxJustInsideIsSeenAndJustOutsideIsNot) {
  Camera& cam = MakeCamera("Cam", {0, 0, 0});
  // The planes are worked out from the camera's values at the time of the call, so both clip
  // distances have to be set before it.
  cam.nearClipPlane = 1.f;
  cam.farClipPlane = 50.f;
  std::array<Plane, 6> planes;
  GeometryUtility::CalculateFrustumPlanes(cam, planes);
  const Bounds box = Bounds::FromCenterSize(GetParam().center, GetParam().size);
  EXPECT_EQ(GeometryUtility::TestPlanesAABB(planes, box), GetParam().visible);
}

// Sizes are full widths, so a box of 0.1 reaches 0.05 from its centre. Centred 0.04 beyond a
// border it still pokes 0.01 inside; at 0.06 it misses by 0.01. The same holds for depth: 0.96 +
// 0.05 passes the near plane at 1, 0.94 + 0.05 does not. Boxes at the side borders have no depth
// because the view widens by about 1.03 units per unit of distance: a back face 0.05 further away
// would already bring the outside cases into view.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrustumBorder,
    ::testing::Values(BorderCase{"Centre", {0, 0, 10}, {1, 1, 1}, true},
                      BorderCase{"LeftInside", {-kHalfW - 0.04f, 0, 10}, {0.1f, 0.1f, 0}, true},
                      BorderCase{"LeftOutside", {-kHalfW - 0.06f, 0, 10}, {0.1f, 0.1f, 0}, false},
                      BorderCase{"RightInside", {kHalfW + 0.04f, 0, 10}, {0.1f, 0.1f, 0}, true},
                      BorderCase{"RightOutside", {kHalfW + 0.06f, 0, 10}, {0.1f, 0.1f, 0}, false},
                      BorderCase{"TopInside", {0, kHalfH + 0.04f, 10}, {0.1f, 0.1f, 0}, true},
                      BorderCase{"TopOutside", {0, kHalfH + 0.06f, 10}, {0.1f, 0.1f, 0}, false},
                      BorderCase{"BottomOutside", {0, -kHalfH - 0.06f, 10}, {0.1f, 0.1f, 0}, false},
                      BorderCase{"NearInside", {0, 0, 0.96f}, {0.1f, 0.1f, 0.1f}, true},
                      BorderCase{"NearOutside", {0, 0, 0.94f}, {0.1f, 0.1f, 0.1f}, false},
                      BorderCase{"FarInside", {0, 0, 50.04f}, {0.1f, 0.1f, 0.1f}, true},
                      BorderCase{"FarOutside", {0, 0, 50.06f}, {0.1f, 0.1f, 0.1f}, false},
                      BorderCase{"Behind", {0, 0, -10}, {1, 1, 1}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, FrustumPlanesComeInOrderWithInwardNormals) {
  Camera& cam = MakeCamera("Cam", {0, 0, 0});
  std::array<Plane, 6> planes;
  GeometryUtility::CalculateFrustumPlanes(cam, planes);
  EXPECT_GT(planes[0].normal.x, 0.f);  // left
  EXPECT_LT(planes[1].normal.x, 0.f);  // right
  EXPECT_GT(planes[2].normal.y, 0.f);  // bottom
  EXPECT_LT(planes[3].normal.y, 0.f);  // top
  EXPECT_NEAR(planes[4].normal.z, 1.f, 1e-5f);   // near
  EXPECT_NEAR(planes[5].normal.z, -1.f, 1e-5f);  // far
  // A new camera's near plane lies 0.3 in front of it, so a point there has distance zero.
  EXPECT_NEAR(planes[4].GetDistanceToPoint({0, 0, 0.3f}), 0.f, 1e-4f);
  // With each normal pointing inwards, a point well inside the view is on the positive side of all
  // six planes.
  for (const Plane& p : planes) EXPECT_TRUE(p.GetSide({0, 0, 10}));
}

TEST_F(CameraTest, MainPrefersTheTaggedCameraThenTheFirstEnabled) {
  // The lookup is static, not tied to this scene, so a camera left behind by an earlier test would
  // show up here.
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& first = MakeCamera("First", {0, 0, 0});
  Camera& tagged = MakeCamera("Tagged", {0, 0, 0});
  EXPECT_EQ(Camera::main(), &first);
  tagged.isMain = true;
  EXPECT_EQ(Camera::main(), &tagged);
  tagged.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), &first);
  first.SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  tagged.gameObject().SetActive(true);
  EXPECT_EQ(Camera::main(), &tagged);
  // The first camera is still disabled, so once the tagged one is destroyed there is nothing to
  // fall back to.
  scene.DestroyImmediate(tagged.gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace shelter::test

namespace shelter::test {
namespace {

// A camera told to keep the width of a landscape view shows, on a screen of any shape,
// the same world width across as it shows at that aspect, up to its widest angle; on a
// wider screen it keeps its own angle.
TEST_F(CameraTest, KeepsTheWorldWidthItShowsAtItsAspectOnNarrowerScreens) {
  Camera& cam = MakeCamera("Cam", glm::vec3(0.f));
  cam.fieldOfView = 55.f;
  cam.keepWidthAspect = 16.f / 9.f;
  cam.maxFieldOfView = 100.f;
  // The world width at depth 10 across the screen, read back through the projection.
  const auto widthAt10 = [&] {
    const glm::vec2 size = app.screenSize;
    const glm::vec3 left = cam.ScreenToWorldPoint({0.f, size.y * 0.5f, 10.f});
    const glm::vec3 right = cam.ScreenToWorldPoint({size.x, size.y * 0.5f, 10.f});
    const glm::vec3 back = cam.WorldToScreenPoint(right);
    EXPECT_NEAR(back.x, size.x, 0.5f) << "projection and unprojection agree";
    return glm::distance(left, right);
  };
  app.screenSize = {1280.f, 720.f};
  const float landscape = widthAt10();
  // A negative width or angle means that value is not checked for the case. The wide screen shows
  // 2.37 / 1.78, about 1.33 times the landscape width, since it keeps its angle.
  struct Case {
    const char* what;
    glm::vec2 screen;
    float width;  // share of the landscape width
    float fov;    // the vertical angle used
  };
  // The angle an upright screen would need to keep the full width: tan(27.5) * 1.78 / 0.5625 is
  // about 1.65, which makes roughly 117 degrees and so runs into the cap of 100.
  const float tallFov = glm::degrees(2.f * std::atan(std::tan(glm::radians(27.5f)) * (16.f / 9.f) / (720.f / 1280.f)));
  const Case cases[] = {
      {"landscape as authored", {1280, 720}, 1.f, 55.f},
      {"wider still: its own angle", {2560, 1080}, 2560.f / 1080.f / (16.f / 9.f), 55.f},
      {"square", {800, 800}, 1.f, -1.f},
      {"upright, capped by the widest angle", {720, 1280}, -1.f, 100.f},
  };
  ASSERT_GT(tallFov, 100.f) << "the upright case must reach the cap";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    app.screenSize = c.screen;
    if (c.width > 0.f) EXPECT_NEAR(widthAt10() / landscape, c.width, 1e-3f);
    if (c.fov > 0.f) EXPECT_NEAR(cam.verticalFieldOfView(), c.fov, 1e-3f);
  }
  // Upright and capped: less than the landscape width, but more than the bare angle gives.
  app.screenSize = {720.f, 1280.f};
  const float capped = widthAt10();
  // Zero turns the width keeping off, leaving the plain 55 degrees. The capped view is wider by
  // tan(50) / tan(27.5), about 2.3, hence the factor of 2 below.
  cam.keepWidthAspect = 0.f;
  const float bare = widthAt10();
  EXPECT_LT(capped, landscape);
  EXPECT_GT(capped, bare * 2.f);

  // Widened, what it looks at moves below the middle, as far as narrowAimHeight once at
  // the widest angle; landscape keeps it centred. Screen points unproject to where they
  // came from either way.
  cam.keepWidthAspect = 16.f / 9.f;
  cam.narrowAimHeight = 0.4f;
  const struct {
    glm::vec2 screen;
    // Height on the screen, as a share from the bottom, where a point straight ahead must land:
    // 0.4 * 1280 is row 512 on the upright screen.
    float aim;
  } aims[] = {{{1280, 720}, 0.5f}, {{720, 1280}, 0.4f}};
  for (const auto& a : aims) {
    app.screenSize = a.screen;
    const glm::vec3 ahead = cam.WorldToScreenPoint(glm::vec3(0.f, 0.f, 10.f));
    EXPECT_NEAR(ahead.y / a.screen.y, a.aim, 1e-4f);
    EXPECT_NEAR(ahead.x / a.screen.x, 0.5f, 1e-4f);
    const glm::vec3 p(1.5f, -2.f, 7.f);
    const glm::vec3 s = cam.WorldToScreenPoint(p);
    const glm::vec3 back = cam.ScreenToWorldPoint(s);
    EXPECT_NEAR(glm::distance(back, p), 0.f, 1e-3f);
  }
}

}  // namespace
}  // namespace shelter::test
