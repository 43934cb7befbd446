/*
 * Checks in which order a scene calls its components' hooks, and what searches and weak references
 * see while objects are created, switched, moved, idled and destroyed. Most tests drive the scene
 * frame by frame and compare a shared event list, filled by small recording components, with the
 * exact sequence expected. They clear that list between steps, so each comparison covers one step
 * only. Other small components act from inside their own hooks, destroying, spawning or waking
 * others while a pass over the components is still running, which is where order and lifetime are
 * hardest to keep right.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace shelter {
namespace {

// One list for all recording components, so that calls on different objects fall into a single
// order that can be compared.
std::vector<std::string> g_events;

class Probe : public Component {
 public:
  explicit Probe(std::string tag = "p") : tag_(std::move(tag)) {}
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void FixedUpdate() override { Log("FixedUpdate"); }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }

 private:
  // Entries read tag, dot, hook, as in "a.Awake". Some tests match by ending, and the dot is what
  // keeps ".Update" from also matching "a.LateUpdate".
  void Log(const char* what) { g_events.push_back(tag_ + "." + what); }
  std::string tag_;

 public:
  const std::string& tag() const { return tag_; }
};

class LifecycleTest : public ::testing::Test {
 protected:
  // The list outlives each test, and a scene still calls hooks while it is torn down after the
  // test body, so leftovers have to go before the next one starts.
  void SetUp() override { g_events.clear(); }
  Application app;
  Scene scene{app};
};

// Awake and OnEnable run inside AddComponent, before any frame. Start waits for the first frame
// and comes ahead of even the fixed step.
TEST_F(LifecycleTest, FirstFrameRunsHooksInFrameOrder) {
  GameObject& o = scene.CreateObject("o");
  o.AddComponent<Probe>();
  EXPECT_EQ(g_events, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  g_events.clear();
  scene.Frame(0.02f);  // exactly one fixed step
  EXPECT_EQ(g_events, (std::vector<std::string>{"p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"}));
  g_events.clear();
  scene.Frame(0.01f);  // no fixed step, no second Start
  EXPECT_EQ(g_events, (std::vector<std::string>{"p.Update", "p.LateUpdate"}));
}

// A component added below an inactive object gets no hook at all until the object is first
// activated. Activation then goes from parent to child and finishes Awake and OnEnable on one
// component before turning to the next.
TEST_F(LifecycleTest, InactiveSubtreeAwakensOnFirstActivationOnly) {
  GameObject& parent = scene.CreateObject("parent");
  parent.SetActive(false);
  GameObject& child = scene.CreateObject("child", &parent);
  parent.AddComponent<Probe>("a");
  child.AddComponent<Probe>("b");
  EXPECT_TRUE(g_events.empty());
  EXPECT_FALSE(child.activeInHierarchy());

  parent.SetActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  g_events.clear();
  parent.SetActive(false);
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.OnDisable", "b.OnDisable"}));
  g_events.clear();
  parent.SetActive(true);  // no second Awake
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.OnEnable", "b.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateAndStartsWhenEnabled) {
  GameObject& o = scene.CreateObject("o");
  Probe& p = o.AddComponent<Probe>();
  p.SetEnabled(false);
  g_events.clear();
  // 0.005 s is a quarter of a fixed step, so no FixedUpdate gets into the lists. The component was
  // disabled before its first frame, and its Start stays pending until a frame finds it enabled.
  scene.Frame(0.005f);
  EXPECT_TRUE(g_events.empty());
  p.SetEnabled(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"p.OnEnable"}));
  g_events.clear();
  scene.Frame(0.005f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"p.Start", "p.Update", "p.LateUpdate"}));
}

class SelfDestroyer : public Component {
 public:
  void Update() override {
    ++updates;
    // Only queues the object. Its components still get the rest of this frame's hooks and are
    // taken down after LateUpdate.
    scene().Destroy(gameObject());
  }
  int updates = 0;
};

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrame) {
  GameObject& o = scene.CreateObject("o");
  o.AddComponent<SelfDestroyer>();
  o.AddComponent<Probe>();
  WeakRef<GameObject> ref(&o);
  g_events.clear();
  scene.Frame(0.005f);
  // The probe still updated and late-updated in the frame of the destroy call.
  EXPECT_EQ(g_events, (std::vector<std::string>{"p.Start", "p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}));
  // The weak reference has to turn empty by itself; the plain reference to the object dangles from
  // here on.
  EXPECT_FALSE(ref);
  EXPECT_EQ(scene.Find("o"), nullptr);
  EXPECT_EQ(scene.componentCount(), 0u);
}

TEST_F(LifecycleTest, ComponentsCreatedDuringUpdateStartNextFrame) {
  struct Spawner : Component {
    void Update() override {
      // The flag keeps this to a single probe; without it each frame would add another and the
      // second list below would hold extra events.
      if (!spawned) gameObject().AddComponent<Probe>("late");
      spawned = true;
    }
    bool spawned = false;
  };
  scene.CreateObject("o").AddComponent<Spawner>();
  scene.Frame(0.005f);
  // The new probe wakes within the AddComponent call, but the update pass already under way must
  // not reach it, even though it sits behind its spawner.
  EXPECT_EQ(g_events, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  g_events.clear();
  scene.Frame(0.005f);
  EXPECT_EQ(g_events, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, SuspendedLifecycleInjectsThenAwakensInCreationOrder) {
  std::vector<std::string> seen;
  scene.SetInjector([&](Component& c) { seen.push_back("inject " + std::string(c.TypeName())); });
  scene.SuspendLifecycle();
  GameObject& a = scene.CreateObject("a");
  a.AddComponent<Probe>("a");
  GameObject& b = scene.CreateObject("b", &a);
  b.AddComponent<Probe>("b");
  GameObject& hidden = scene.CreateObject("hidden");
  hidden.SetActive(false);
  hidden.AddComponent<Probe>("h");
  EXPECT_TRUE(g_events.empty());
  scene.ResumeLifecycle();
  // Three, because the hidden object's component is injected as well, although it stays without
  // Awake until its object is activated.
  EXPECT_EQ(seen, (std::vector<std::string>(3, "inject Probe")));
  EXPECT_EQ(g_events, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

// Components waiting for a resumed lifecycle that are destroyed (at once or in a batch)
// by another's injection or Awake are skipped from then on, and the freed ones are never
// touched again (the sanitizer build would tell).
void DestroyNow(Scene& scene, GameObject& target, bool batched) {
  if (batched) {
    // The batch lasts as long as this variable, and destroyed objects stay allocated until it
    // ends. It needs a name: an unnamed temporary would end before the destroy below.
    const Scene::DestroyBatch batch(scene);
    scene.DestroyImmediate(target);
  } else {
    scene.DestroyImmediate(target);
  }
}

class DestroyerOnAwake : public Component {
 public:
  // A null target makes the component harmless, for the cases where the injector does the
  // destroying instead.
  DestroyerOnAwake(GameObject* target, bool batched) : target_(target), batched_(batched) {}
  void Awake() override {
    g_events.push_back("destroyer.Awake");
    if (target_) DestroyNow(scene(), *target_, batched_);
  }
  GameObject* target_;
  bool batched_;
};

TEST_F(LifecycleTest, ComponentsDestroyedWhileTheLifecycleResumesAreSkipped) {
  struct Case {
    bool batched;
    bool whileInjecting;
    // Five components are waiting. When the victim goes during the destroyer's Awake, all five
    // have been injected, which shows that injection finishes before the first Awake. When it goes
    // during the destroyer's injection, the victim and its child are dropped and three remain.
    std::size_t injected;
  };
  for (const Case& k : {Case{false, false, 5}, Case{true, false, 5}, Case{false, true, 3}, Case{true, true, 3}}) {
    SCOPED_TRACE(std::string(k.batched ? "batched" : "at once") + (k.whileInjecting ? ", injecting" : ", awaking"));
    g_events.clear();
    std::vector<std::string> injected;
    GameObject* victim = nullptr;
    scene.SetInjector([&](Component& c) {
      injected.push_back(std::string(c.TypeName()));
      if (k.whileInjecting && c.TypeName() == "DestroyerOnAwake") DestroyNow(scene, *victim, k.batched);
    });
    scene.SuspendLifecycle();
    scene.CreateObject("first").AddComponent<Probe>("first");
    victim = &scene.CreateObject("victim");
    scene.CreateObject("destroyer").AddComponent<DestroyerOnAwake>(k.whileInjecting ? nullptr : victim, k.batched);
    // Added after the destroyer's component, so the victim is still waiting its turn when the
    // destroyer acts.
    victim->AddComponent<Probe>("victim");
    scene.CreateObject("victimChild", victim).AddComponent<Probe>("victimChild");
    scene.CreateObject("last").AddComponent<Probe>("last");
    scene.ResumeLifecycle();
    EXPECT_EQ(injected.size(), k.injected);
    // The victims leave no entry of any kind: a component that never woke is destroyed without
    // OnDisable or OnDestroy. The destroyer shows only Awake because that is the one hook it
    // records.
    EXPECT_EQ(g_events, (std::vector<std::string>{"first.Awake", "first.OnEnable", "destroyer.Awake", "last.Awake",
                                                  "last.OnEnable"}));
    EXPECT_EQ(scene.Find("victim"), nullptr);
    scene.Frame(0.1f);
    // The injector holds references to this round's locals, while the scene lives on into the next
    // round.
    scene.SetInjector(nullptr);
  }
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Component {
    void Update() override { throw std::runtime_error("boom"); }
  };
  LogCapture log;
  scene.CreateObject("t").AddComponent<Thrower>();
  // Created after the thrower, so its events prove that the pass continues beyond the component
  // that threw.
  scene.CreateObject("o").AddComponent<Probe>();
  g_events.clear();
  scene.Frame(0.01f);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception: boom"));
  EXPECT_EQ(g_events, (std::vector<std::string>{"p.Start", "p.Update", "p.LateUpdate"}));
}

TEST_F(LifecycleTest, SearchesFollowHierarchyOrderAndActiveFlags) {
  GameObject& root = scene.CreateObject("root");
  GameObject& a = scene.CreateObject("a", &root);
  GameObject& b = scene.CreateObject("b", &root);
  GameObject& a1 = scene.CreateObject("a1", &a);
  Probe& pb = b.AddComponent<Probe>("b");
  Probe& pa1 = a1.AddComponent<Probe>("a1");
  a.SetActive(false);

  EXPECT_EQ(root.GetComponentInChildren<Probe>(), &pb);
  EXPECT_EQ(root.GetComponentInChildren<Probe>(true), &pa1);
  std::vector<Probe*> all;
  scene.FindObjectsOfType(all, true);
  // The hierarchy is walked depth first, root, a, a1, b, so a1's probe comes ahead of b's although
  // it was added later.
  EXPECT_EQ(all, (std::vector<Probe*>{&pa1, &pb}));
  all.clear();
  scene.FindObjectsOfType(all, false);
  EXPECT_EQ(all, (std::vector<Probe*>{&pb}));
  // The search upwards begins at the object itself, so a1 finds its own probe.
  EXPECT_EQ(a1.GetComponentInParent<Probe>(true), &pa1);
  EXPECT_EQ(scene.Find("root/a/a1"), &a1);
  EXPECT_EQ(a1.path(), "root/a/a1");
}

// Cached searches of the hierarchy rely on this: every change they could see moves the
// version, and nothing else does.
TEST_F(LifecycleTest, HierarchyVersionMovesOnStructuralChangesOnly) {
  GameObject& root = scene.CreateObject("root");
  GameObject& other = scene.CreateObject("other");
  GameObject& child = scene.CreateObject("child", &root);
  Probe& probe = child.AddComponent<Probe>();
  GameObject& doomed = scene.CreateObject("doomed", &root);
  // Gets Start and other first-frame work out of the way, so that later frames change only what a
  // step asks for.
  scene.Frame(0.1f);

  const auto changes = [&](const std::function<void()>& act) {
    const std::uint64_t before = scene.hierarchyVersion();
    act();
    return scene.hierarchyVersion() != before;
  };
  EXPECT_TRUE(changes([&] { scene.CreateObject("late", &root); }));
  EXPECT_TRUE(changes([&] { child.AddComponent<Probe>(); }));
  // This puts the child below the other object, so destroying that one further down takes the
  // child along.
  EXPECT_TRUE(changes([&] { child.transform().SetParent(&other.transform()); }));
  EXPECT_TRUE(changes([&] {
    scene.Destroy(probe);
    // Destroy only queues, so the version is compared after the frame that carries it out.
    scene.Frame(0.1f);
  }));
  EXPECT_TRUE(changes([&] {
    scene.Destroy(doomed);
    scene.Frame(0.1f);
  }));
  EXPECT_TRUE(changes([&] { scene.DestroyImmediate(other); }));

  EXPECT_FALSE(changes([&] { root.SetActive(false); }));
  EXPECT_FALSE(changes([&] { root.transform().SetLocalPosition({1, 2, 3}); }));
  // A frame with nothing left to destroy must leave the version alone, or caches built on it would
  // be thrown away each frame.
  EXPECT_FALSE(changes([&] { scene.Frame(0.1f); }));
}

// Reports, when destroyed, whether its reference still reached the other component.
class RefWatcher : public Component {
 public:
  RefWatcher(WeakRef<Component> other, int* reached) : other_(other), reached_(reached) {}
  void OnDestroy() override { *reached_ = other_ ? 1 : 0; }

 private:
  WeakRef<Component> other_;
  // Must outlive the component, which writes through it on destruction. The tests start the value
  // at -1, so a hook that never ran can be told from one that found the other gone.
  int* reached_;
};

// Many destroys in one frame (or a whole scene going) are swept together; references
// must still see each destroyed object gone at once.
TEST_F(LifecycleTest, ObjectsDestroyedTogetherAreGoneForTheHooksThatFollow) {
  int reached = -1;
  GameObject& first = scene.CreateObject("first");
  Probe& probe = first.AddComponent<Probe>("first");
  GameObject& child = scene.CreateObject("child", &first);
  child.AddComponent<Probe>("child");
  GameObject& second = scene.CreateObject("second");
  second.AddComponent<RefWatcher>(WeakRef<Component>(&probe), &reached);
  GameObject& kept = scene.CreateObject("kept");
  kept.AddComponent<Probe>("kept");
  Probe& lone = kept.AddComponent<Probe>("lone");
  int reachedLone = -1;
  GameObject& third = scene.CreateObject("third");
  third.AddComponent<RefWatcher>(WeakRef<Component>(&lone), &reachedLone);
  scene.Frame(0.1f);
  const std::size_t before = scene.componentCount();

  scene.Destroy(first);
  // The child also goes along with its parent, so it is asked for twice but must be destroyed and
  // counted once.
  scene.Destroy(child);
  scene.Destroy(second);
  scene.Destroy(lone);
  scene.Destroy(third);
  g_events.clear();
  scene.Frame(0.1f);
  // The first object is destroyed ahead of the watcher, whose reference must already be empty
  // although both go in the same sweep.
  EXPECT_EQ(reached, 0);
  EXPECT_EQ(reachedLone, 0);
  // Of six components, the probes on first and child, the lone probe and the two watchers go; one
  // stays.
  EXPECT_EQ(scene.componentCount(), before - 5);
  EXPECT_EQ(kept.componentCount(), 1u);
  EXPECT_EQ(scene.Find("first"), nullptr);
  EXPECT_EQ(scene.Find("second"), nullptr);
  // The survivor still updates, the destroyed ones never again.
  g_events.clear();
  scene.Frame(0.1f);
  EXPECT_NE(std::find(g_events.begin(), g_events.end(), "kept.Update"), g_events.end());
  // Searching backwards from position 0 can only match at the very start, so this tests for the
  // prefix.
  for (const std::string& event : g_events) EXPECT_EQ(event.rfind("kept.", 0), 0u) << event;

  // A second application and scene live in a block of their own, so the teardown happens while the
  // test can still check its result.
  int reachedAtTeardown = -1;
  {
    Application otherApp;
    Scene other(otherApp);
    Probe& target = other.CreateObject("a").AddComponent<Probe>("a");
    other.CreateObject("b").AddComponent<RefWatcher>(WeakRef<Component>(&target), &reachedAtTeardown);
    other.Frame(0.1f);
  }
  // Roots go last first: the watcher's target still exists when the watcher goes.
  EXPECT_EQ(reachedAtTeardown, 1);
}

// Life tokens are made on the first reference: one taken before a destroy, and one taken
// while a batch keeps the destroyed object allocated, must both see it gone.
TEST_F(LifecycleTest, ReferencesTakenBeforeOrAfterADestroyInABatchSeeItGone) {
  GameObject& watched = scene.CreateObject("watched");
  GameObject& late = scene.CreateObject("late");
  Probe& probe = late.AddComponent<Probe>("late");
  GameObject& kept = scene.CreateObject("kept");
  const WeakRef<GameObject> early(&watched);
  {
    const Scene::DestroyBatch batch(scene);
    scene.DestroyImmediate(watched);
    scene.DestroyImmediate(late);
    EXPECT_FALSE(early);
    // Taking a reference to an object that is already destroyed works here only because the batch
    // still holds its memory. Past the end of the block, late and probe must not be touched.
    EXPECT_FALSE(WeakRef<GameObject>(&late));
    EXPECT_FALSE(WeakRef<Component>(&probe));
    EXPECT_TRUE(probe.IsDestroyed());
  }
  EXPECT_FALSE(early);
  const WeakRef<GameObject> living(&kept);
  // The counterpart to the checks above: a reference to a living object does reach it.
  EXPECT_EQ(living.Get(), &kept);
  EXPECT_FALSE(kept.IsDestroyed());
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPoseAndUpdatesActivity) {
  GameObject& p = scene.CreateObject("p");
  p.transform().SetLocalPosition({10, 0, 0});
  p.transform().SetLocalEulerAngles({0, 90, 0});
  p.transform().SetLocalScale({2, 2, 2});
  GameObject& c = scene.CreateObject("c");
  c.transform().SetLocalPosition({1, 2, 3});
  // With true the world pose is kept, so the local values are recomputed against a parent that is
  // moved, turned and scaled by 2. A world scale of 1 then means a local scale of 0.5.
  c.transform().SetParent(&p.transform(), true);
  const glm::vec3 world = c.transform().position();
  EXPECT_NEAR(world.x, 1, 1e-4);
  EXPECT_NEAR(world.y, 2, 1e-4);
  EXPECT_NEAR(world.z, 3, 1e-4);
  EXPECT_NEAR(c.transform().lossyScale().x, 1, 1e-4);

  p.SetActive(false);
  EXPECT_FALSE(c.activeInHierarchy());
  // With false the local values are kept instead, and without a parent they are the world values.
  // Having left the inactive parent, the object is active again through its own flag.
  c.transform().SetParent(nullptr, false);
  EXPECT_TRUE(c.activeInHierarchy());
  EXPECT_NEAR(c.transform().position().x, c.transform().localPosition().x, 1e-6);
}

TEST_F(LifecycleTest, InstantiateBuildsTheWholeTreeBeforeAwake) {
  int childrenSeenInAwake = -1;
  struct Counter : Component {
    // Null until the prefab's builder sets it, which happens after AddComponent returns. Were
    // Awake to run inside AddComponent as usual, it would write through a null pointer.
    int* out = nullptr;
    void Awake() override { *out = static_cast<int>(gameObject().childCount()); }
  };
  CodePrefab prefab("thing", [&](GameObject& root) {
    root.AddComponent<Counter>().out = &childrenSeenInAwake;
    root.scene().CreateObject("part", &root);
    root.scene().CreateObject("part2", &root);
  });
  GameObject& a = scene.Instantiate(prefab);
  GameObject& b = scene.Instantiate(prefab);
  // Both parts are added after the counter, so seeing two children means Awake waited for the
  // whole builder to finish.
  EXPECT_EQ(childrenSeenInAwake, 2);
  EXPECT_NE(&a, &b);
  EXPECT_EQ(a.name(), "thing");
}

TEST_F(LifecycleTest, UnloadKeepsObjectsThatSurviveSceneLoads) {
  GameObject& keep = scene.CreateObject("keep");
  keep.dontDestroyOnLoad = true;
  scene.CreateObject("gone").AddComponent<Probe>();
  int unloads = 0;
  auto sub = scene.OnBeforeUnload([&] { ++unloads; });
  scene.UnloadMain();
  EXPECT_EQ(unloads, 1);
  EXPECT_EQ(scene.rootCount(), 1u);
  EXPECT_EQ(&scene.root(0), &keep);
  // Unloading calls the normal closing hooks, and OnDestroy is the last of them.
  EXPECT_EQ(g_events.back(), "p.OnDestroy");
}

}  // namespace
}  // namespace shelter

namespace shelter {
namespace {

// Wakes another component from its own Update, as the hero's free roaming wakes the junk
// it touches.
class Waker final : public Component {
 public:
  void Update() override {
    g_events.push_back("waker.Update");
    // Clears the idle flag in the middle of the update pass. Whether a component still runs in
    // this pass depends on whether its place comes after the waker's.
    for (Component* c : toWake) c->SetFrameIdle(false);
  }
  std::vector<Component*> toWake;
};

TEST_F(LifecycleTest, IdleComponentsAreSkippedAndResumeInTheirPlace) {
  // 150 probes: the busy bits of a pass span several words.
  std::vector<Probe*> probes;
  for (int i = 0; i < 150; ++i) probes.push_back(&scene.CreateObject("o").AddComponent<Probe>("p" + std::to_string(i)));
  Waker& waker = scene.CreateObject("waker").AddComponent<Waker>();
  Probe& last = scene.CreateObject("o").AddComponent<Probe>("last");
  // Fixed steps come and go with the clock; this test follows Update and LateUpdate.
  auto frame = [&] {
    scene.Frame(0.005f);
    std::erase_if(g_events, [](const std::string& e) { return e.ends_with(".FixedUpdate"); });
  };
  // Lets every component get its Start before any is made idle; the events of this frame are
  // cleared before the first comparison.
  frame();
  for (Probe* p : probes) p->SetFrameIdle(true);
  last.SetFrameIdle(true);
  probes[3]->SetFrameIdle(false);
  g_events.clear();
  frame();
  EXPECT_EQ(g_events, (std::vector<std::string>{"p3.Update", "waker.Update", "p3.LateUpdate"}));

  // Woken during the pass: one after the waker runs this frame, one before it next frame.
  waker.toWake = {probes[70], &last};
  g_events.clear();
  frame();
  // Probe 70 sits before the waker, so its turn in the update pass has gone by and it joins at
  // LateUpdate. The last probe sits behind the waker and gets both.
  EXPECT_EQ(g_events, (std::vector<std::string>{"p3.Update", "waker.Update", "last.Update", "p3.LateUpdate",
                                                "p70.LateUpdate", "last.LateUpdate"}));
  g_events.clear();
  frame();
  // From the next frame on, probe 70 runs in its old place between probe 3 and the waker, not at
  // the end where waking might have put it.
  EXPECT_EQ(g_events, (std::vector<std::string>{"p3.Update", "p70.Update", "waker.Update", "last.Update",
                                                "p3.LateUpdate", "p70.LateUpdate", "last.LateUpdate"}));

  // Idle components still get every other lifecycle call, and destroying some keeps the
  // others' places.
  waker.toWake.clear();
  g_events.clear();
  scene.Destroy(probes[0]->gameObject());
  scene.Destroy(probes[1]->gameObject());
  probes[2]->gameObject().SetActive(false);
  frame();
  // Switching off probe 2 calls OnDisable at once, before the frame. Probes 0 and 1 are idle, so
  // neither pass shows them, yet they still get their closing hooks when the queued destroys are
  // carried out at the end.
  EXPECT_EQ(g_events, (std::vector<std::string>{"p2.OnDisable", "p3.Update", "p70.Update", "waker.Update",
                                                "last.Update", "p3.LateUpdate", "p70.LateUpdate", "last.LateUpdate",
                                                "p0.OnDisable", "p0.OnDestroy", "p1.OnDisable", "p1.OnDestroy"}));
  g_events.clear();
  probes[100]->SetFrameIdle(false);
  frame();
  // Woken between frames, probe 100 takes part in both passes straight away and keeps its place,
  // although two components ahead of it are gone.
  EXPECT_EQ(g_events, (std::vector<std::string>{"p3.Update", "p70.Update", "p100.Update", "waker.Update", "last.Update",
                                                "p3.LateUpdate", "p70.LateUpdate", "p100.LateUpdate", "last.LateUpdate"}));
}


// Destroys the objects it is given from its own Update, at once.
class Remover final : public Component {
 public:
  void Update() override {
    g_events.push_back("remover.Update");
    // Takes objects out of the very lists the running pass is walking, both ahead of and behind
    // this component.
    for (GameObject* o : toRemove) scene().DestroyImmediate(*o);
    // The pointers dangle after the loop, so they must not be there for the next frame's Update.
    toRemove.clear();
  }
  std::vector<GameObject*> toRemove;
};

TEST_F(LifecycleTest, DestroyedComponentsLeaveTheFramePassesAndTheRestKeepTheirOrder) {
  // Enough probes that the holes left by destroys span several words of busy bits and
  // outnumber the survivors, so the lists are closed up more than once along the way.
  std::vector<Probe*> all;
  for (int i = 0; i < 100; ++i) all.push_back(&scene.CreateObject("o").AddComponent<Probe>("a" + std::to_string(i)));
  Remover& remover = scene.CreateObject("remover").AddComponent<Remover>();
  for (int i = 0; i < 100; ++i) all.push_back(&scene.CreateObject("o").AddComponent<Probe>("b" + std::to_string(i)));
  // Probes tagged "a" were created before the remover and those tagged "b" after it, so the first
  // letter tells on which side a probe runs. This reads the probe, so it must still be alive.
  const auto afterRemover = [&](Probe* p) { return p->tag()[0] == 'b'; };
  std::vector<Probe*> alive = all;
  auto updates = [&] {
    std::vector<std::string> out;
    for (const auto& e : g_events)
      if (e.ends_with(".Update") && e != "remover.Update") out.push_back(e);
    return out;
  };
  scene.Frame(0.005f);
  // The fixed seed makes every run pick the same victims, and the standard fixes this generator's
  // output on all platforms.
  std::mt19937 rng(7);
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    // Some go at once from inside the pass, some at the end of the frame, some by their own
    // component only.
    std::vector<Probe*> going;
    for (Probe* p : alive)
      if (rng() % 4 == 0) going.push_back(p);
    std::vector<Probe*> atOnce;
    // Deals the victims out in turn: with five of them, 0 and 3 go from inside the pass with their
    // objects, 1 and 4 are queued with theirs, and 2 loses only its component.
    for (std::size_t k = 0; k < going.size(); ++k) {
      if (k % 3 == 0) {
        remover.toRemove.push_back(&going[k]->gameObject());
        atOnce.push_back(going[k]);
      }
      if (k % 3 == 1) scene.Destroy(going[k]->gameObject());
      if (k % 3 == 2) scene.Destroy(*going[k]);
    }
    // Destroyed at once inside the pass: the ones after the remover miss their update.
    std::vector<std::string> want;
    // Worked out before the frame, while each probe can still be read. Queued victims do get this
    // last update; of those destroyed at once, only the ones ahead of the remover have had theirs.
    for (Probe* p : alive)
      if (!afterRemover(p) || std::find(atOnce.begin(), atOnce.end(), p) == atOnce.end())
        want.push_back(p->tag() + ".Update");
    g_events.clear();
    scene.Frame(0.005f);
    // The victims are freed by now. Below, their pointers are only compared by address and never
    // followed.
    EXPECT_EQ(updates(), want);
    // The next frame updates exactly the survivors, in creation order.
    std::erase_if(alive, [&](Probe* p) { return std::find(going.begin(), going.end(), p) != going.end(); });
    want.clear();
    for (Probe* p : alive) want.push_back(p->tag() + ".Update");
    g_events.clear();
    scene.Frame(0.005f);
    EXPECT_EQ(updates(), want);
  }
  // A quarter goes in each of twelve rounds, so about 200 * 0.75^12, or six, should be left. The
  // bounds make sure that the holes did outnumber the survivors and that the last rounds still had
  // something to check.
  EXPECT_LT(alive.size(), 50u);
  EXPECT_GT(alive.size(), 0u);
}

}  // namespace
}  // namespace shelter
