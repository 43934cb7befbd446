// Every kind of tween reaches its end value, and the transform tweens do what their names say.
#include "TweenFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TextReveal.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <functional>
#include <string>

namespace shelter::test {
namespace {

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Angle in degrees, 0 to 180, of the rotation that takes one quaternion to the other. The absolute
// value is there because q and -q are the same rotation, and the min keeps a dot product rounded
// above 1 from turning acos into NaN. For identity against 90 degrees about y the dot is 0.7071,
// whose acos is 45 degrees, doubled to 90. Near zero the result is coarse: the largest float below
// 1 already gives about 0.04 degrees, so tolerances under that demand a dot that rounds to 1.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
  return glm::degrees(2.f * std::acos(std::min(1.f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))))));
}

class TweenKinds : public TweenFixture {};

TEST_F(TweenKinds, TransformTweensReachTheirEndValues) {
  // One row per tween: start launches it on the child and returns its handle, check inspects the
  // child once the full second has run.
  struct Case {
    const char* name;
    std::function<Tween(Transform&)> start;
    std::function<void(const Transform&)> check;
  };
  const glm::vec3 end(3.f, -2.f, 5.f);
  // The parent sits at (10, 10, 0) and the child at local (0, 1, 1), so the child starts at world
  // (10, 11, 1). The single-axis world cases expect the two other components to keep those values,
  // and the local ones expect them to keep 0, 1 and 1.
  const Case cases[] = {
      {"Move", [&](Transform& t) { return tween::Move(t, end, 1.f); },
       [&](const Transform& t) { ExpectVec(t.position(), end); }},
      {"LocalMove", [&](Transform& t) { return tween::LocalMove(t, end, 1.f); },
       [&](const Transform& t) { ExpectVec(t.localPosition(), end); }},
      {"MoveX", [](Transform& t) { return tween::MoveX(t, 7.f, 1.f); },
       [](const Transform& t) { ExpectVec(t.position(), {7.f, 11.f, 1.f}); }},
      {"MoveY", [](Transform& t) { return tween::MoveY(t, 7.f, 1.f); },
       [](const Transform& t) { ExpectVec(t.position(), {10.f, 7.f, 1.f}); }},
      {"MoveZ", [](Transform& t) { return tween::MoveZ(t, 7.f, 1.f); },
       [](const Transform& t) { ExpectVec(t.position(), {10.f, 11.f, 7.f}); }},
      {"LocalMoveX", [](Transform& t) { return tween::LocalMoveX(t, -1.f, 1.f); },
       [](const Transform& t) { ExpectVec(t.localPosition(), {-1.f, 1.f, 1.f}); }},
      {"LocalMoveY", [](Transform& t) { return tween::LocalMoveY(t, -1.f, 1.f); },
       [](const Transform& t) { ExpectVec(t.localPosition(), {0.f, -1.f, 1.f}); }},
      {"LocalMoveZ", [](Transform& t) { return tween::LocalMoveZ(t, -1.f, 1.f); },
       [](const Transform& t) { ExpectVec(t.localPosition(), {0.f, 1.f, -1.f}); }},
      {"Scale", [](Transform& t) { return tween::Scale(t, glm::vec3(2.f, 3.f, 4.f), 1.f); },
       [](const Transform& t) { ExpectVec(t.localScale(), {2.f, 3.f, 4.f}); }},
      {"ScaleUniform", [](Transform& t) { return tween::Scale(t, 0.f, 1.f); },
       [](const Transform& t) { ExpectVec(t.localScale(), glm::vec3(0.f)); }},
      {"Rotate", [](Transform& t) { return tween::Rotate(t, {0.f, 90.f, 0.f}, 1.f); },
       [](const Transform& t) { EXPECT_LT(AngleBetween(t.rotation(), EulerToQuat({0.f, 90.f, 0.f})), 0.05f); }},
      {"LocalRotate", [](Transform& t) { return tween::LocalRotate(t, {30.f, 0.f, 0.f}, 1.f); },
       [](const Transform& t) { EXPECT_LT(AngleBetween(t.localRotation(), EulerToQuat({30.f, 0.f, 0.f})), 0.05f); }},
      {"RotateQuaternion",
       [](Transform& t) { return tween::RotateQuaternion(t, EulerToQuat({0.f, 0.f, 45.f}), 1.f); },
       [](const Transform& t) { EXPECT_LT(AngleBetween(t.rotation(), EulerToQuat({0.f, 0.f, 45.f})), 0.05f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A parent that is moved, rotated and scaled tells world from local values apart.
    GameObject& parent = Object("Parent");
    parent.transform().SetLocalPosition({10.f, 10.f, 0.f});
    GameObject& child = Object("Child", &parent);
    child.transform().SetLocalPosition({0.f, 1.f, 1.f});
    Tween t = c.start(child.transform());
    // Half a second is exactly 8 frames of 0.0625, so the two runs add up to the tween's duration
    // with no rounding error, and the tween has to be alive after the first and finished after the
    // second.
    Run(0.5f);
    EXPECT_TRUE(t.IsActive());
    Run(0.5f);
    c.check(child.transform());
    EXPECT_FALSE(t.IsActive()) << "completed tweens are disposed";
    scene.DestroyImmediate(parent);
  }
}

// A tween given no ease slows down towards its end as 1 - (1 - t)^2 does, for values and
// transforms alike.
TEST_F(TweenKinds, ATweenWithoutAnEaseSlowsDownQuadratically) {
  float f = 0.f;
  tween::To<float>(
      scene, [&] { return f; }, [&](const float& x) { f = x; }, 1.f, 1.f);
  GameObject& object = Object();
  tween::Move(object.transform(), glm::vec3(0.f, 0.f, 8.f), 1.f);
  // Each pass runs another quarter second, so t is also the total time elapsed.
  for (const float t : {0.25f, 0.5f, 0.75f}) {
    Run(0.25f);
    // At t = 0.25 this is 1 - 0.75 * 0.75 = 0.4375, which puts the object at z = 3.5 of 8.
    const float expected = 1.f - (1.f - t) * (1.f - t);
    EXPECT_NEAR(f, expected, 1e-4f) << "at " << t << " s";
    EXPECT_NEAR(object.transform().position().z, 8.f * expected, 1e-3f) << "at " << t << " s";
  }
}

TEST_F(TweenKinds, ValueTweensReachTheirEndValues) {
  // The callbacks below capture these locals by reference, while the scene belongs to the fixture
  // and outlives the test body. The tweens therefore have to end before the test returns, which
  // the full second of running ensures.
  float f = 1.f;
  glm::vec2 v2(0.f);
  glm::vec3 v3(0.f);
  glm::vec4 v4(0.f);
  Color color = Color::Black();
  glm::quat q(1.f, 0.f, 0.f, 0.f);
  float virtualValue = 0.f;
  bool called = false;
  std::string typed;

  tween::To<float>(scene, [&] { return f; }, [&](const float& x) { f = x; }, 4.f, 1.f);
  tween::To<glm::vec2>(scene, [&] { return v2; }, [&](const glm::vec2& x) { v2 = x; }, {1.f, 2.f}, 1.f);
  tween::To<glm::vec3>(scene, [&] { return v3; }, [&](const glm::vec3& x) { v3 = x; }, {1.f, 2.f, 3.f}, 1.f);
  tween::To<glm::vec4>(scene, [&] { return v4; }, [&](const glm::vec4& x) { v4 = x; }, {1.f, 2.f, 3.f, 4.f}, 1.f);
  tween::To<Color>(scene, [&] { return color; }, [&](const Color& c) { color = c; }, Color(1.f, 0.5f, 0.f, 0.f), 1.f);
  tween::To<glm::quat>(scene, [&] { return q; }, [&](const glm::quat& x) { q = x; }, EulerToQuat({0.f, 120.f, 0.f}), 1.f);
  // Unlike the To tweens this one has no getter: it counts from 10 to 20 and hands each value to
  // the callback.
  tween::Float(scene, 10.f, 20.f, 1.f, [&](float x) { virtualValue = x; });
  tween::DelayedCall(scene, 1.f, [&] { called = true; });
  tween::Text(scene, "", "<b>Hello</b>", 1.f, [&](std::string_view s) { typed = std::string(s); });

  Run(0.5f);
  EXPECT_FALSE(called);
  // Strictly between start and end at half time, so a tween that jumps straight to its end value
  // fails here.
  EXPECT_GT(f, 1.f);
  EXPECT_LT(f, 4.f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(f, 4.f);
  EXPECT_EQ(v2, glm::vec2(1.f, 2.f));
  EXPECT_EQ(v3, glm::vec3(1.f, 2.f, 3.f));
  EXPECT_EQ(v4, glm::vec4(1.f, 2.f, 3.f, 4.f));
  EXPECT_EQ(color, Color(1.f, 0.5f, 0.f, 0.f));
  EXPECT_LT(AngleBetween(q, EulerToQuat({0.f, 120.f, 0.f})), 0.05f);
  EXPECT_FLOAT_EQ(virtualValue, 20.f);
  EXPECT_TRUE(called);
  EXPECT_EQ(typed, "<b>Hello</b>");
  // All nine tweens, the delayed call included, last one second and must have left the system by
  // now.
  EXPECT_EQ(system().activeCount(), 0u);
}

TEST_F(TweenKinds, TextTypingShowsCharactersInOrderWithTagsWhole) {
  const std::string text = "Hi <color=#f00>you</color> <sprite=1>!";
  std::vector<std::string> steps;
  tween::Text(scene, "", text, 1.f, [&](std::string_view s) { steps.emplace_back(s); }).SetEase(Ease::Linear);
  Run(1.f);
  // An assert rather than an expect, because back() on an empty vector is undefined.
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.back(), text);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(steps[i]);
    // Counting the visible characters of a step and revealing that many from the full text must
    // give the same string back. A step that cut a tag in two would not match.
    EXPECT_EQ(steps[i], RevealVisibleCharacters(text, CountVisibleCharacters(steps[i])));
    if (i > 0) {
      // Strictly more each time: the 16 frames outnumber the visible characters, so the callback
      // must stay silent on frames that reveal nothing new.
      EXPECT_GT(CountVisibleCharacters(steps[i]), CountVisibleCharacters(steps[i - 1]));
    }
  }
}

TEST_F(TweenKinds, TextTypingCarriesOnFromTheStartOfTheSameText) {
  std::string shown = "Hello";
  std::vector<int> counts;
  tween::Text(scene, shown, "Hello world", 1.f, [&](std::string_view s) { counts.push_back(CountVisibleCharacters(s)); })
      .SetEase(Ease::Linear);
  Run(1.f);
  ASSERT_FALSE(counts.empty());
  // The 5 characters of "Hello" are already a prefix of the 11 in the target, so even the first
  // callback must not show fewer than 5.
  EXPECT_GE(counts.front(), 5);
  EXPECT_EQ(counts.back(), 11);
}

TEST_F(TweenKinds, KillingATypingTweenWithCompleteShowsTheWholeText) {
  std::string typed;
  Tween t = tween::Text(scene, "", "<i>All of it</i>", 1.f, [&](std::string_view s) { typed = std::string(s); });
  Run(0.25f);
  EXPECT_NE(typed, "<i>All of it</i>");
  // Passing true applies the end value before the tween goes, so the callback receives the full
  // text a last time. The handle may still be asked whether it is active afterwards.
  t.Kill(true);
  EXPECT_EQ(typed, "<i>All of it</i>");
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenKinds, RotationTakesTheShortestWay) {
  struct Case {
    const char* name;
    glm::vec3 from;
    glm::vec3 to;
    glm::vec3 halfway;  // where a linear tween is after half its time
  };
  // From 10 to 350 is 20 degrees back through 0, so halfway is 0. A target of 270 is the same as
  // -90, so halfway is -45 and not 135.
  const Case cases[] = {
      {"full turns are dropped", {0.f, 0.f, 0.f}, {0.f, 720.f, 0.f}, {0.f, 0.f, 0.f}},
      {"across zero", {0.f, 10.f, 0.f}, {0.f, 350.f, 0.f}, {0.f, 0.f, 0.f}},
      {"negative angles", {0.f, 0.f, 0.f}, {0.f, -90.f, 0.f}, {0.f, -45.f, 0.f}},
      {"more than half a turn goes the other way", {0.f, 0.f, 0.f}, {0.f, 270.f, 0.f}, {0.f, -45.f, 0.f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject& o = Object();
    o.transform().SetEulerAngles(c.from);
    float largest = 0.f;
    // AngleBetween never exceeds 180, so this is the length of the short way: 90 for the 270 case
    // and 0 for the 720 case, where the object must not turn at all.
    const float total = AngleBetween(EulerToQuat(c.from), EulerToQuat(c.to));
    tween::Rotate(o.transform(), c.to, 1.f).SetEase(Ease::Linear).OnUpdate([&] {
      largest = std::max(largest, AngleBetween(EulerToQuat(c.from), o.transform().rotation()));
    });
    Run(0.5f);
    EXPECT_LT(AngleBetween(o.transform().rotation(), EulerToQuat(c.halfway)), 0.1f);
    Run(0.5f);
    EXPECT_LT(AngleBetween(o.transform().rotation(), EulerToQuat(c.to)), 0.1f);
    EXPECT_LE(largest, total + 0.1f) << "never further from the start than the end is";
    scene.DestroyImmediate(o);
  }
}

TEST_F(TweenKinds, RotationShakeStaysWithinItsStrengthAndEndsWhereItBegan) {
  GameObject& o = Object();
  const glm::quat start = EulerToQuat({0.f, 20.f, 0.f});
  o.transform().SetLocalRotation(start);
  float largest = 0.f;
  tween::ShakeRotation(o.transform(), 1.f, {0.f, 0.f, 30.f}, 20, 90.f, false).OnUpdate([&] {
    // Undoing the start rotation first leaves just what the shake added, in the object's own
    // frame. A turn purely about z has zero x and y in its quaternion.
    const glm::quat offset = glm::inverse(start) * o.transform().localRotation();
    // Only the z axis has strength: the offset turns about z alone.
    EXPECT_NEAR(offset.x, 0.f, 1e-4f);
    EXPECT_NEAR(offset.y, 0.f, 1e-4f);
    largest = std::max(largest, AngleBetween(start, o.transform().localRotation()));
  });
  Run(1.f);
  EXPECT_GT(largest, 10.f) << "it does shake";
  EXPECT_LE(largest, 30.f + 0.01f);
  // Tighter than the 0.05 used elsewhere: at this tolerance the start rotation has to be restored
  // practically bit for bit.
  EXPECT_LT(AngleBetween(o.transform().localRotation(), start), 1e-3f);
}

TEST_F(TweenKinds, RotationShakeFadesOutOnlyWhenAsked) {
  // Runs one shake on a fresh object and returns its largest angle from the identity during the
  // last quarter second. The two calls differ only in fadeOut, so their results can be compared.
  auto lateSwing = [&](bool fadeOut) {
    GameObject& o = Object();
    float largest = 0.f;
    Tween t = tween::ShakeRotation(o.transform(), 1.f, {25.f, 25.f, 25.f}, 30, 90.f, fadeOut);
    // The callback reads t and largest by reference, so the tween has to finish inside Run, before
    // this lambda returns.
    t.OnUpdate([&] {
      if (t.Elapsed() >= 0.75f) largest = std::max(largest, AngleBetween(glm::quat(1.f, 0.f, 0.f, 0.f), o.transform().localRotation()));
    });
    Run(1.f);
    scene.DestroyImmediate(o);
    return largest;
  };
  const float faded = lateSwing(true);
  const float steady = lateSwing(false);
  EXPECT_LT(faded, steady * 0.6f);
  // Makes sure the ratio above compares real swings: with a steady shake near zero it would say
  // nothing about fading.
  EXPECT_GT(steady, 10.f);
}

}  // namespace
}  // namespace shelter::test
