// Timing, loops, callbacks and the controls of a tween.
#include "TweenFixture.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace shelter::test {
namespace {

// Tweens here write to the shared `value`, so a test that starts several must end one before it
// reads the next. It starts at -1, outside the 0 to 10 range, to show whether a tween has written
// anything yet.
class TweenControl : public TweenFixture {
 protected:
  // A linear 0 -> 10 tween on `value`.
  Tween Linear(float duration = 1.f) {
    return tween::Float(scene, 0.f, 10.f, duration, [this](float v) { value = v; }).SetEase(Ease::Linear);
  }
  float value = -1.f;
};

TEST_F(TweenControl, StartsWithTheDefaultEase) {
  tween::Float(scene, 0.f, 1.f, 1.f, [this](float v) { value = v; });
  Run(0.5f);
  // With OutQuad as the default, half the time gives 0.75 and not the 0.5 of a linear tween.
  EXPECT_FLOAT_EQ(value, Evaluate(kDefaultEase, 0.5f));
}

TEST_F(TweenControl, DelayHoldsTheStartUntilItHasPassed) {
  GameObject& o = Object();
  o.transform().SetPosition({1.f, 0.f, 0.f});
  Tween t = tween::Move(o.transform(), {5.f, 0.f, 0.f}, 1.f).SetDelay(0.5f).SetEase(Ease::Linear);
  // Something else moves the object during the delay: the start is read when the tween begins.
  Run(0.25f);
  // Moving from 3 to 5 puts the halfway point at 4. A start read at creation would be 1 and give 3
  // instead.
  o.transform().SetPosition({3.f, 0.f, 0.f});
  Run(0.25f);
  // The two runs add up to exactly the delay, so the tween has not moved the object yet.
  EXPECT_FLOAT_EQ(o.transform().position().x, 3.f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(o.transform().position().x, 4.f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(o.transform().position().x, 5.f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControl, CallbacksRunInOrder) {
  std::vector<std::string> calls;
  auto record = [&](const char* name) {
    return [&calls, name] {
      // Repeated updates are folded into one entry, because their number depends on the frame
      // length. Other names are recorded each time, so a callback that ran twice would show up in
      // the list.
      if (calls.empty() || calls.back() != name || std::string(name) != "update") calls.emplace_back(name);
    };
  };
  Linear(0.5f)
      .SetLoops(2)
      .OnStart(record("start"))
      .OnUpdate(record("update"))
      .OnStepComplete(record("step"))
      .OnComplete(record("complete"))
      .OnKill(record("kill"));
  Run(2.f);
  // The last loop also reports its step, before the completion, and the kill comes after both.
  const std::vector<std::string> expected = {"start", "update", "step", "update", "step", "complete", "kill"};
  EXPECT_EQ(calls, expected);
}

TEST_F(TweenControl, KillWithOrWithoutCompleting) {
  struct Case {
    bool complete;
    float value;
    int completions;
  };
  // A quarter of the way from 0 to 10 is 2.5, where a plain kill leaves the value. A completing
  // kill first jumps to 10 and runs the completion callback.
  const Case cases[] = {{true, 10.f, 1}, {false, 2.5f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.complete ? "completing" : "not completing");
    int completions = 0;
    int kills = 0;
    Tween t = Linear().OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    Run(0.25f);
    t.Kill(c.complete);
    EXPECT_FLOAT_EQ(value, c.value);
    EXPECT_EQ(completions, c.completions);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.IsActive());
    Run(0.5f);
    EXPECT_FLOAT_EQ(value, c.value) << "a killed tween no longer runs";
  }
}

TEST_F(TweenControl, LoopsRestartOrYoyo) {
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    float at;
    float expected;
  };
  // Each loop lasts one second. At 1.25 a yoyo is a quarter into its way back, so 10 - 2.5 = 7.5.
  // At 5.5 the endless one is halfway through its sixth loop, again a backward one, which gives 5.
  const Case cases[] = {
      {"restart mid second loop", 2, LoopType::Restart, 1.25f, 2.5f},
      {"restart ends at the end", 2, LoopType::Restart, 3.f, 10.f},
      {"yoyo runs back", 2, LoopType::Yoyo, 1.25f, 7.5f},
      {"even yoyo ends at the start", 2, LoopType::Yoyo, 3.f, 0.f},
      {"odd yoyo ends at the end", 3, LoopType::Yoyo, 4.f, 10.f},
      {"endless yoyo keeps going", -1, LoopType::Yoyo, 5.5f, 5.f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tween t = Linear().SetLoops(c.loops, c.type);
    Run(c.at);
    EXPECT_NEAR(value, c.expected, 1e-4f);
    // With one second per loop, the number of loops is also the total time in seconds; a negative
    // count has no end.
    EXPECT_EQ(t.IsActive(), c.loops < 0 || c.at < static_cast<float>(c.loops));
    // The endless tween and those stopped in mid-loop would otherwise keep writing to `value`
    // during the next case.
    t.Kill();
  }
}

TEST_F(TweenControl, CompletingAYoyoEndsWhereItsLastLoopEnds) {
  // Loops alternate between forward and back, so an even count finishes on the start value. The
  // kill comes in the second loop and must still work out the end of the sixth.
  Tween t = Linear().SetLoops(6, LoopType::Yoyo);
  Run(1.25f);
  t.Kill(true);
  EXPECT_FLOAT_EQ(value, 0.f) << "six back-and-forth runs end on the start";
}

TEST_F(TweenControl, SpeedBasedDurationIsDistanceOverSpeed) {
  GameObject& o = Object();
  // When speed-based, the 5 is units per second and not a duration: 10 units at that speed take 2
  // seconds.
  Tween t = tween::Move(o.transform(), {0.f, 0.f, 10.f}, 5.f).SetSpeedBased().SetEase(Ease::Linear);
  Run(1.f);
  EXPECT_FLOAT_EQ(t.Duration(), 2.f);
  EXPECT_FLOAT_EQ(o.transform().position().z, 5.f);
  Run(1.f);
  EXPECT_FLOAT_EQ(o.transform().position().z, 10.f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControl, SpeedBasedWithoutSpeedCompletesAtOnceAndSaysSo) {
  LogCapture log;
  // The zero is a speed here. Dividing the distance by it has no usable result, so the tween must
  // jump to its end.
  Linear(0.f).SetSpeedBased();
  Run(kFrame);
  EXPECT_FLOAT_EQ(value, 10.f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Speed-based tween with speed 0; it completes at once"));
}

TEST_F(TweenControl, ZeroDurationCompletesOnTheNextFrame) {
  LogCapture log;
  int completions = 0;
  Linear(0.f).OnComplete([&] { ++completions; });
  // Creating a tween writes nothing, even with no duration; the first value arrives with the next
  // frame.
  EXPECT_FLOAT_EQ(value, -1.f);
  Run(kFrame);
  EXPECT_FLOAT_EQ(value, 10.f);
  EXPECT_EQ(completions, 1);
  // Zero is an accepted duration and gives no warning, unlike the negative one in the next test.
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TweenControl, NegativeDurationIsLoggedAndTreatedAsZero) {
  LogCapture log;
  Linear(-1.f);
  Run(kFrame);
  EXPECT_FLOAT_EQ(value, 10.f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Tween created with duration -1; it completes at once"));
}

TEST_F(TweenControl, PauseAndPlay) {
  Tween t = Linear();
  Run(0.25f);
  t.Pause();
  EXPECT_FALSE(t.IsPlaying());
  Run(0.5f);
  // The eight frames run while paused must not count. After Play the tween goes on from 2.5, and a
  // further quarter second brings it to 5.
  EXPECT_FLOAT_EQ(value, 2.5f);
  t.Play();
  Run(0.25f);
  EXPECT_FLOAT_EQ(value, 5.f);
}

TEST_F(TweenControl, WithoutAutoKillATweenStaysToBeRewoundAndPlayedAgain) {
  int completions = 0;
  // With auto-kill off, completion leaves the tween in the system, so the handle stays valid and
  // can replay it.
  Tween t = Linear(0.5f).SetAutoKill(false).OnComplete([&] { ++completions; });
  Run(1.f);
  EXPECT_TRUE(t.IsActive());
  EXPECT_TRUE(t.IsComplete());
  EXPECT_FALSE(t.IsPlaying());
  t.Rewind();
  // Rewind writes the start value at once, without waiting for a frame.
  EXPECT_FLOAT_EQ(value, 0.f);
  EXPECT_FALSE(t.IsPlaying()) << "rewinding pauses";
  t.Play();
  Run(0.25f);
  EXPECT_FLOAT_EQ(value, 5.f);
  Run(0.25f);
  // Rewinding also clears the completed state, so the second run reports its own completion.
  EXPECT_EQ(completions, 2);
  // Nothing else ends this tween, because auto-kill is off.
  t.Kill();
}

TEST_F(TweenControl, AReplayableShakeRewindsItselfOnCompletion) {
  // Built paused, replayed on demand, and parked at its start by its own completion.
  GameObject& o = Object();
  // Auto-kill must be off before the shake first completes, or there would be nothing left for
  // Restart to replay.
  Tween shake = tween::ShakeRotation(o.transform(), 0.5f, {10.f, 10.f, 10.f}, 20);
  shake.Pause();
  shake.SetAutoKill(false);
  shake.Rewind();
  // The callback captures the handle by reference, so `shake` has to outlive each completion, as
  // it does here.
  shake.OnComplete([&] {
    shake.Rewind();
    shake.Pause();
  });
  // The shake is still paused, so this full duration of frames must not start it.
  Run(0.5f);
  EXPECT_FALSE(shake.IsPlaying());
  for (int round = 0; round < 2; ++round) {
    shake.Restart();
    EXPECT_TRUE(shake.IsPlaying());
    Run(0.25f);
    EXPECT_GT(std::abs(glm::dot(o.transform().localRotation(), glm::quat(1, 0, 0, 0))), 0.f);
    // The shake ends halfway through this run. The frames left over then find it rewound and
    // paused, and must not set it going again.
    Run(0.5f);
    EXPECT_FALSE(shake.IsPlaying());
    EXPECT_TRUE(shake.IsActive());
    EXPECT_FALSE(shake.IsComplete()) << "its completion rewound it";
  }
}

TEST_F(TweenControl, RestartRunsFromTheStartAgain) {
  Tween t = Linear();
  Run(0.5f);
  t.Restart();
  // Restart puts the start value back at once. The quarter second that follows gives 2.5, where a
  // tween that had simply gone on would be at 7.5.
  EXPECT_FLOAT_EQ(value, 0.f);
  Run(0.25f);
  EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenControl, CompleteJumpsToTheEnd) {
  int completions = 0;
  Tween t = Linear().OnComplete([&] { ++completions; });
  // No frame runs in this test: Complete writes the end value, calls back and disposes the tween
  // before it returns.
  t.Complete();
  EXPECT_FLOAT_EQ(value, 10.f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControl, IndependentUpdateIgnoresTheTimeScale) {
  float scaled = 0.f;
  float unscaled = 0.f;
  tween::Float(scene, 0.f, 1.f, 1.f, [&](float v) { scaled = v; }).SetEase(Ease::Linear);
  tween::Float(scene, 0.f, 1.f, 1.f, [&](float v) { unscaled = v; }).SetEase(Ease::Linear).SetUpdate(true);
  // The scale is set after both tweens were created, so it must be read as frames pass. At 0 the
  // scaled clock stands still while the other tween covers half its second.
  scene.time().SetTimeScale(0.f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(scaled, 0.f);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenControl, DelayedCallOnTheUnscaledClock) {
  bool called = false;
  // The last argument picks the unscaled clock; without it the call would wait for as long as the
  // time scale is 0.
  tween::DelayedCall(scene, 0.5f, [&] { called = true; }, true);
  scene.time().SetTimeScale(0.f);
  Run(0.5f);
  EXPECT_TRUE(called);
}

TEST_F(TweenControl, ACurveEasesOverItsOwnTimeSpan) {
  // Up and back down: the curve's keys span 0 ... 2 seconds of curve time.
  const AnimationCurve hump({{0.f, 0.f, 0.f, 0.f}, {1.f, 1.f, 0.f, 0.f}, {2.f, 0.f, 0.f, 0.f}});
  // The tween's one second is stretched over the curve's two. Half a second reads the curve at 1,
  // its top, and gives 10; the end reads it at 2 and gives 0. A tween with a curve may therefore
  // finish on its start value.
  Tween t = Linear().SetEase(hump);
  Run(0.5f);
  EXPECT_FLOAT_EQ(value, 10.f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(value, 0.f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenControl, KillingByTargetEndsOnlyThatTargetsTweens) {
  GameObject& a = Object("A");
  GameObject& b = Object("B");
  Tween a1 = tween::Move(a.transform(), {1.f, 0.f, 0.f}, 1.f);
  Tween a2 = tween::Scale(a.transform(), 2.f, 1.f);
  float custom = 0.f;
  // A plain value tween has no target of its own. Once tied to the object, it is also found by a
  // kill that names the object's transform, which makes the count 3.
  Tween a3 = tween::Float(scene, 0.f, 1.f, 1.f, [&](float v) { custom = v; }).SetTarget(a);
  Tween b1 = tween::Move(b.transform(), {1.f, 0.f, 0.f}, 1.f);
  Run(0.25f);
  EXPECT_EQ(tween::Kill(a.transform(), true), 3);
  EXPECT_FALSE(a1.IsActive() || a2.IsActive() || a3.IsActive());
  EXPECT_FLOAT_EQ(a.transform().position().x, 1.f) << "killed completing";
  EXPECT_FLOAT_EQ(custom, 1.f);
  EXPECT_TRUE(b1.IsActive());
  // Kill returns how many tweens it ended, and none are left for this target.
  EXPECT_EQ(tween::Kill(a.transform()), 0);
}

TEST_F(TweenControl, ADestroyedTargetEndsItsTweensQuietly) {
  struct Case {
    const char* name;
    bool delayed;
    bool immediate;
  };
  // The delayed case is destroyed after 0.25 of its 0.5 seconds, before the tween has begun to
  // move anything.
  const Case cases[] = {
      {"running, destroyed at the end of the frame", false, false},
      {"running, destroyed at once", false, true},
      {"still in its delay", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    GameObject& o = Object();
    int completions = 0;
    int kills = 0;
    Tween t = tween::Move(o.transform(), {5.f, 0.f, 0.f}, 1.f)
                  .SetDelay(c.delayed ? 0.5f : 0.f)
                  .OnComplete([&] { ++completions; })
                  .OnKill([&] { ++kills; });
    Run(0.25f);
    if (c.immediate) {
      scene.DestroyImmediate(o);
    } else {
      scene.Destroy(o);
    }
    // Long enough for the delayed tween to have finished too: 0.25 of delay and 1 of movement were
    // left.
    Run(1.5f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(completions, 0);
    // Losing the target counts as a kill and not as a completion, so cleanup placed in OnKill
    // still runs.
    EXPECT_EQ(kills, 1);
    EXPECT_TRUE(log.Lines().empty());
    // Controls on the dead tween do nothing.
    t.Complete();
    t.Rewind();
    EXPECT_EQ(completions, 0);
  }
}

TEST_F(TweenControl, AnOldHandleDoesNotReachTheTweenThatReusedItsSlot) {
  Tween old = Linear(0.25f);
  Run(0.25f);
  EXPECT_FALSE(old.IsActive());
  float other = 0.f;
  Tween fresh = tween::Float(scene, 0.f, 1.f, 1.f, [&](float v) { other = v; });
  // The first tween has ended and its slot is free for the new one. A handle that went by slot
  // alone would now stop the wrong tween.
  old.Kill();
  old.Pause();
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_TRUE(fresh.IsPlaying());
}

TEST_F(TweenControl, CallbacksMayEndTheirOwnTweenOrStartOthers) {
  int completions = 0;
  // Declared ahead of the assignment so that the callback can capture the handle; it is filled in
  // before any frame can run the callback.
  Tween first;
  first = Linear(0.25f).OnComplete([&] {
    ++completions;
    first.Kill(true);  // completing again must not run the callback again
    Linear(0.25f);
  });
  Run(0.25f);
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(value, 10.f);
  // Two frames cover half of the new 0.25 second tween, which gives 5. Had it also run in the
  // frame that created it, it would be at 7.5.
  Run(0.125f);
  EXPECT_FLOAT_EQ(value, 5.f) << "the follow-up runs from the next frame";
}

TEST_F(TweenControl, APoolThatRunsOutGrows) {
  // Ten more than the current capacity forces growth whatever size the pool starts with.
  const std::size_t count = system().slotCapacity() + 10;
  int completions = 0;
  for (std::size_t i = 0; i < count; ++i) tween::DelayedCall(scene, 0.25f, [&] { ++completions; });
  EXPECT_EQ(system().activeCount(), count);
  Run(0.25f);
  // Calls that were already waiting when the pool grew must still run, each exactly once.
  EXPECT_EQ(completions, static_cast<int>(count));
  EXPECT_EQ(system().activeCount(), 0u);
}

TEST_F(TweenControl, AThrowingCallbackIsLoggedAndTheTweenGoesOn) {
  LogCapture log;
  int completions = 0;
  // The exception must not leave the frame loop. It is logged once, and the tween still runs to
  // its completion.
  Linear(0.25f).OnStart([] { throw std::runtime_error("broken listener"); }).OnComplete([&] { ++completions; });
  Run(0.25f);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(log.Count("Exception: broken listener"), 1);
}

}  // namespace
}  // namespace shelter::test
