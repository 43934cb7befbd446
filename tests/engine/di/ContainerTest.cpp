/*
 * Builds small scenes out of contexts, installers and components, and checks which objects the
 * dependency container hands out, when it makes them and in what order it starts and disposes
 * them. In the scene tests StartMainScene runs a callback that builds the hierarchy, and the
 * injected pointers are checked once it returns. Other tests hold a Container of their own and
 * call the stages they need by hand, such as CreateEager, then InitializeAll, then DisposeAll.
 * Services append to one shared log as they start and stop, so the tests compare whole sequences,
 * which catches a repeated call as well as a missing one.
 */
#include "engine/core/Log.h"
#include "engine/di/Context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shelter {
namespace {

std::vector<std::string> g_order;

// The missing-binding test searches the error text for this type's name, so renaming it means
// changing that string too.
struct IGreeter {
  virtual ~IGreeter() = default;
  virtual std::string Greet() const = 0;
};

// The log entries are built from name, so the expected sequences read "init service" and "dispose
// service".
struct Service : IGreeter, IInitializable, IDisposable {
  std::string Greet() const override { return "hi"; }
  void Initialize() override { g_order.push_back("init " + name); }
  void Dispose() override { g_order.push_back("dispose " + name); }
  std::string name = "service";
};

struct Dependent : IInitializable {
  IGreeter* greeter = nullptr;
  void Inject(Injector& in) { in(greeter); }
  // Dereferences greeter, so injection must have come before initialisation; the "hi" at the end
  // of the entry shows that the greeter was really reached.
  void Initialize() override { g_order.push_back("init dependent " + greeter->Greet()); }
};

struct Part : Component {};

struct Consumer : Component {
  Part* part = nullptr;
  IGreeter* greeter = nullptr;
  std::vector<Part*> parts;
  // Awake sets this from part, so it ends up true only if Inject had already filled that pointer
  // by then.
  bool injectedBeforeAwake = false;
  void Inject(Injector& in) override {
    in(part);
    in(greeter);
    in(parts);
  }
  void Awake() override { injectedBeforeAwake = part != nullptr; }
};

struct SceneBindings : MonoInstaller {
  void InstallBindings(Container& c) override {
    // Service itself is not among the contracts, so it can be had only through the interfaces
    // listed here.
    c.Bind<Service>().As<IGreeter, IInitializable, IDisposable>().FromNew().Eager();
    // Lazy, but listed under IInitializable, so starting the scene still brings it into being.
    c.Bind<Dependent>().As<Dependent, IInitializable>().FromNew().Lazy();
  }
};

// Binds the same type twice, once as a single component and once as a list. Asking for one Part
// gives the first in the hierarchy; asking for a vector joins both bindings, so that first part
// appears twice.
struct PartBindings : MonoInstaller {
  void InstallBindings(Container& c) override {
    c.Bind<Part>().FromComponentInHierarchy().Lazy();
    c.Bind<Part>().FromComponentsInHierarchy().Lazy();
  }
};

class ContainerTest : public ::testing::Test {
 protected:
  // The log outlives a test, so entries left by an earlier one in the same process would break the
  // exact comparisons.
  void SetUp() override { g_order.clear(); }
  // Makes a context object with its installer and two parts below it. The body is created first,
  // so its part is the one a single resolve is expected to give, and "extra" supplies the second
  // member of the list.
  GameObject& MakeUnit(const char* name) {
    GameObject& unit = scene.CreateObject(name);
    unit.AddComponent<GameObjectContext>();
    unit.AddComponent<PartBindings>();
    GameObject& body = scene.CreateObject("body", &unit);
    body.SetActive(false);  // found even though inactive
    body.AddComponent<Part>();
    scene.CreateObject("extra", &unit).AddComponent<Part>();
    return unit;
  }
  Application app;
  // Built from app and declared after it, so the scene is also destroyed before the application it
  // refers to.
  Scene scene{app};
};

TEST_F(ContainerTest, SubContainersGiveEachHierarchyItsOwnPartsAndFallThrough) {
  GameObject* a = nullptr;
  GameObject* b = nullptr;
  Consumer* ca = nullptr;
  Consumer* cb = nullptr;
  SceneContext* ctx = StartMainScene(scene, [&] {
    GameObject& root = scene.CreateObject("Context");
    root.AddComponent<SceneContext>();
    root.AddComponent<SceneBindings>();
    a = &MakeUnit("a");
    b = &MakeUnit("b");
    ca = &scene.CreateObject("consumer", a).AddComponent<Consumer>();
    cb = &scene.CreateObject("consumer", b).AddComponent<Consumer>();
  });
  ASSERT_NE(ctx, nullptr);
  // Both units have the same shape and the same child names, so a search that strayed outside its
  // own unit would give one of the consumers the other's part.
  EXPECT_EQ(ca->part, a->Find("body")->GetComponent<Part>());
  EXPECT_EQ(cb->part, b->Find("body")->GetComponent<Part>());
  EXPECT_EQ(ca->parts.size(), 3u);  // the single binding's part, then the list's two
  for (Part* p : ca->parts) EXPECT_TRUE(p->gameObject().IsDescendantOf(*a));
  // The units bind no IGreeter, so both lookups go on to the scene's container, and equal pointers
  // show that they share one service.
  EXPECT_EQ(ca->greeter, cb->greeter);  // from the scene container
  EXPECT_TRUE(ca->injectedBeforeAwake);
}

TEST_F(ContainerTest, OnlyListedContractsAreReachable) {
  Container c(scene);
  c.Bind<Service>().As<IGreeter>().FromNew();
  EXPECT_NE(c.TryResolve<IGreeter>(), nullptr);
  // The binding makes a Service, but its concrete type was not listed, so asking for it gives null
  // here and throws from Resolve below.
  EXPECT_EQ(c.TryResolve<Service>(), nullptr);
  EXPECT_EQ(c.TryResolve<IInitializable>(), nullptr);
  EXPECT_THROW(c.Resolve<Service>(), InjectionError);
}

TEST_F(ContainerTest, EagerServicesAreMadeAtStartLazyOnesOnDemandAndOrderIsKept) {
  int made = 0;
  Container c(scene);
  // Counts constructions, so that made shows both that CreateEager built the service and that no
  // later resolve built a second one.
  c.Bind<Service>().As<IGreeter, IInitializable, IDisposable>().FromFactory([&](Container&) {
    ++made;
    return std::make_unique<Service>();
  }).Eager();
  c.Bind<Dependent>().As<Dependent, IInitializable>().FromNew().Lazy();
  c.CreateEager();
  EXPECT_EQ(made, 1);
  c.InitializeAll();
  c.InitializeAll();  // once only
  c.DisposeAll();
  // Dependent is not disposable, so three entries are all there should be: two starts in binding
  // order and one disposal.
  EXPECT_EQ(g_order, (std::vector<std::string>{"init service", "init dependent hi", "dispose service"}));
  // Resolving after DisposeAll still gives the instance made at the start, and made stays at 1.
  EXPECT_EQ(&c.Resolve<IGreeter>(), &c.Resolve<IGreeter>());
  EXPECT_EQ(made, 1);
}

TEST_F(ContainerTest, GivenInstanceQueuedForInjectionGetsItsDependenciesAtStart) {
  // Declared before the container so that it outlives it: the container refers to this very
  // object, as the address comparison at the end shows.
  Dependent given;
  Container c(scene);
  c.Bind<Service>().As<IGreeter>().FromNew();
  c.Bind<Dependent>().FromInstance(given).QueueForInject();
  // Binding and queueing alone leave the instance untouched; its greeter is filled by the flush.
  EXPECT_EQ(given.greeter, nullptr);
  c.FlushQueuedInjections();
  ASSERT_NE(given.greeter, nullptr);
  EXPECT_EQ(&c.Resolve<Dependent>(), &given);
}

TEST_F(ContainerTest, MissingBindingNamesTheTypeAndReceiver) {
  struct Needy : Component {
    IGreeter* g = nullptr;
    void Inject(Injector& in) override { in(g); }
  };
  // Caught by hand because the message itself is examined: it must name both the type that was
  // asked for and the component that asked. The context has no installer, so nothing binds the
  // greeter.
  try {
    StartMainScene(scene, [&] {
      GameObject& root = scene.CreateObject("Context");
      root.AddComponent<SceneContext>();
      scene.CreateObject("needy").AddComponent<Needy>();
    });
    FAIL() << "expected an injection error";
  } catch (const InjectionError& e) {
    EXPECT_NE(std::string(e.what()).find("IGreeter"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("Needy"), std::string::npos) << e.what();
  }
}

TEST_F(ContainerTest, UnloadingTheSceneDisposesOnce) {
  StartMainScene(scene, [&] {
    GameObject& root = scene.CreateObject("Context");
    root.AddComponent<SceneContext>();
    root.AddComponent<SceneBindings>();
  });
  // The lazy initialisable is created for its Initialize.
  EXPECT_EQ(g_order, (std::vector<std::string>{"init service", "init dependent hi"}));
  scene.UnloadMain();
  // The second unload must add nothing to the log.
  scene.UnloadMain();
  EXPECT_EQ(g_order, (std::vector<std::string>{"init service", "init dependent hi", "dispose service"}));
  EXPECT_EQ(scene.rootCount(), 0u);
}

TEST_F(ContainerTest, RuntimeInstancesAreInjectedFromTheirContext) {
  GameObject* unit = nullptr;
  StartMainScene(scene, [&] {
    GameObject& root = scene.CreateObject("Context");
    root.AddComponent<SceneContext>();
    root.AddComponent<SceneBindings>();
    unit = &MakeUnit("unit");
  });
  CodePrefab prefab("spawned", [](GameObject& o) { o.AddComponent<Consumer>(); });
  // The copy is parented to the unit, so its part comes from the unit's container. Its greeter is
  // bound only by the scene's installer, which is why SceneBindings is needed here too.
  GameObject& copy = scene.Instantiate(prefab, unit);
  Consumer* c = copy.GetComponent<Consumer>();
  ASSERT_NE(c->part, nullptr);
  EXPECT_TRUE(c->part->gameObject().IsDescendantOf(*unit));
}

// A list binding resolved alone gives the list's first member (inactive ones count), made
// without the list; a later list resolve still gives the whole list.
struct ListOnlyBindings : MonoInstaller {
  void InstallBindings(Container& c) override { c.Bind<Part>().FromComponentsInHierarchy().Lazy(); }
};
struct SingleThenList : Component {
  Part* first = nullptr;
  std::vector<Part*> all;
  void Inject(Injector& in) override {
    // Asked for ahead of the list, so the single part is resolved before any list has been made
    // for this consumer.
    in.Optional(first);
    in(all);
  }
};

TEST_F(ContainerTest, AListBindingResolvedAloneGivesTheListsFirstMember) {
  for (const bool onTheContextObject : {false, true}) {
    SCOPED_TRACE(onTheContextObject ? "part on the context's object" : "parts below only");
    // A fresh application and scene for each pass, so the second layout starts with nothing left
    // from the first.
    Application localApp;
    Scene local(localApp);
    GameObject* unit = nullptr;
    SingleThenList* consumer = nullptr;
    StartMainScene(local, [&] {
      local.CreateObject("Context").AddComponent<SceneContext>();
      unit = &local.CreateObject("unit");
      unit->AddComponent<GameObjectContext>();
      unit->AddComponent<ListOnlyBindings>();
      GameObject& hidden = local.CreateObject("hidden", unit);
      hidden.SetActive(false);
      local.CreateObject("deep", &hidden).AddComponent<Part>();
      local.CreateObject("later", unit).AddComponent<Part>();
      // Added last, yet it sits on the context's own object, so creation order and hierarchy order
      // differ in this pass.
      if (onTheContextObject) unit->AddComponent<Part>();
      consumer = &local.CreateObject("consumer", unit).AddComponent<SingleThenList>();
    });
    std::vector<Part*> expected;
    unit->GetComponentsInChildren(expected, true);
    // The parts under "deep" and "later" make two, and the context's own makes three. Stopping on
    // a wrong count also keeps front() from being called on an empty vector.
    ASSERT_EQ(expected.size(), onTheContextObject ? 3u : 2u);
    EXPECT_EQ(consumer->first, expected.front());
    EXPECT_EQ(consumer->all, expected);
  }
}

// Every component gets the nearest context's container however the objects of nested
// contexts are interleaved (answers are remembered by object while the hierarchy stands).
struct Marker {
  int id = 0;
};
struct MarkerBindings : MonoInstaller {
  // Bound by reference, so an id assigned after AddComponent returns is still the one readers see.
  // The installer owns the marker and must live as long as anything that was handed it.
  Marker marker;
  void InstallBindings(Container& c) override { c.Bind<Marker>().FromInstance(marker); }
};
struct MarkerReader : Component {
  Marker* marker = nullptr;
  void Inject(Injector& in) override { in.Optional(marker); }
};

TEST_F(ContainerTest, ComponentsAreInjectedFromTheNearestContextInAnyOrder) {
  // Each reader is paired with the id of the context it should be served by: 0 for the scene, 1
  // for outer, 2 for inner.
  std::vector<std::pair<MarkerReader*, int>> readers;
  StartMainScene(scene, [&] {
    GameObject& root = scene.CreateObject("Context");
    root.AddComponent<SceneContext>();
    root.AddComponent<MarkerBindings>().marker.id = 0;
    GameObject& outer = scene.CreateObject("outer");
    outer.AddComponent<GameObjectContext>();
    outer.AddComponent<MarkerBindings>().marker.id = 1;
    GameObject& a = scene.CreateObject("a", &outer);
    GameObject& inner = scene.CreateObject("inner", &a);
    inner.AddComponent<GameObjectContext>();
    inner.AddComponent<MarkerBindings>().marker.id = 2;
    GameObject& b = scene.CreateObject("b", &inner);
    GameObject& c = scene.CreateObject("c", &b);
    GameObject& loose = scene.CreateObject("loose");
    // Created out of hierarchy order, alternating between the contexts.
    for (int round = 0; round < 3; ++round) {
      // The expected ids run 2, 1, 0, 2, 2, 1, 2 in every round, so an answer carried over from
      // the previous object would mostly show up as a wrong id.
      readers.emplace_back(&c.AddComponent<MarkerReader>(), 2);
      readers.emplace_back(&a.AddComponent<MarkerReader>(), 1);
      readers.emplace_back(&loose.AddComponent<MarkerReader>(), 0);
      readers.emplace_back(&b.AddComponent<MarkerReader>(), 2);
      readers.emplace_back(&inner.AddComponent<MarkerReader>(), 2);
      readers.emplace_back(&outer.AddComponent<MarkerReader>(), 1);
      // Adds a new object below c in each round, so the hierarchy keeps growing between the other
      // additions.
      readers.emplace_back(&scene.CreateObject("d", &c).AddComponent<MarkerReader>(), 2);
    }
  });
  for (const auto& [reader, id] : readers) {
    ASSERT_NE(reader->marker, nullptr) << reader->gameObject().path();
    EXPECT_EQ(reader->marker->id, id) << reader->gameObject().path();
  }
}


// A context that arrives after the start (a template copied in play, or components added one
// by one) gets its own container from the nearest context above it, its services start then,
// and they are disposed with the scene's.
struct UnitService : IInitializable, IDisposable {
  void Initialize() override { g_order.push_back("init unit"); }
  void Dispose() override { g_order.push_back("dispose unit"); }
};
struct UnitBindings : MonoInstaller {
  Marker marker;
  void InstallBindings(Container& c) override {
    c.Bind<Marker>().FromInstance(marker);
    // Eager, so each context that starts logs "init unit" without anyone asking for the service.
    c.Bind<UnitService>().As<UnitService, IInitializable, IDisposable>().FromNew().Eager();
    c.Bind<Part>().FromComponentInHierarchy().Lazy();
  }
};
struct PartReader : Component {
  Part* part = nullptr;
  Marker* marker = nullptr;
  void Inject(Injector& in) override {
    in(part);
    in(marker);
  }
};

TEST_F(ContainerTest, ContextsCopiedInDuringPlayGetTheirOwnContainers) {
  StartMainScene(scene, [&] {
    GameObject& root = scene.CreateObject("Context");
    root.AddComponent<SceneContext>();
    root.AddComponent<MarkerBindings>().marker.id = 0;
  });
  // The scene's installer binds only a marker, so every later entry comes from a unit added during
  // play.
  ASSERT_TRUE(g_order.empty());
  CodePrefab prefab("unit", [](GameObject& o) {
    o.AddComponent<GameObjectContext>();
    o.AddComponent<UnitBindings>().marker.id = 1;
    GameObject& reader = o.scene().CreateObject("reader", &o);
    reader.AddComponent<PartReader>();
    // Added after the reader that needs it, so the copy can be injected correctly only once its
    // whole hierarchy has been built.
    reader.AddComponent<Part>();
    GameObject& inner = o.scene().CreateObject("inner", &o);
    inner.AddComponent<MarkerReader>();  // ahead of its own object's context
    inner.AddComponent<GameObjectContext>();
    inner.AddComponent<MarkerBindings>().marker.id = 2;
  });
  GameObject& a = scene.Instantiate(prefab);
  GameObject& b = scene.Instantiate(prefab);
  for (GameObject* copy : {&a, &b}) {
    auto* reader = copy->Find("reader")->GetComponent<PartReader>();
    ASSERT_NE(reader->part, nullptr);
    // Each copy must find the part inside itself, not the one in the other copy.
    EXPECT_EQ(&reader->part->gameObject(), copy->Find("reader"));
    ASSERT_NE(reader->marker, nullptr);
    EXPECT_EQ(reader->marker->id, 1);
    auto* inner = copy->Find("inner")->GetComponent<MarkerReader>();
    ASSERT_NE(inner->marker, nullptr);
    EXPECT_EQ(inner->marker->id, 2);
  }
  // One entry per copy: the inner contexts bind a marker but no service.
  EXPECT_EQ(g_order, (std::vector<std::string>{"init unit", "init unit"}));

  // Added piece by piece, unsuspended: the context waits for its installer.
  GameObject& loose = scene.CreateObject("loose");
  loose.AddComponent<GameObjectContext>();
  loose.AddComponent<UnitBindings>().marker.id = 3;
  scene.CreateObject("part", &loose).AddComponent<Part>();
  // Comes after the part because its fields are checked straight away, with no frame in between,
  // so what it needs must already be there.
  auto& late = scene.CreateObject("reader", &loose).AddComponent<PartReader>();
  ASSERT_NE(late.marker, nullptr);
  EXPECT_EQ(late.marker->id, 3);
  EXPECT_EQ(late.part, loose.Find("part")->GetComponent<Part>());

  // A copy destroyed during play disposes its own services as it goes; the others when the
  // scene unloads, each once.
  scene.DestroyImmediate(b);
  // The third start belongs to the loose unit, and the single disposal to the destroyed copy.
  EXPECT_EQ(g_order, (std::vector<std::string>{"init unit", "init unit", "init unit", "dispose unit"}));
  scene.UnloadMain();
  // Unloading adds two disposals, for the remaining copy and the loose unit; a third would mean
  // the destroyed copy was disposed again.
  EXPECT_EQ(g_order, (std::vector<std::string>{"init unit", "init unit", "init unit", "dispose unit", "dispose unit",
                                               "dispose unit"}));
}

}  // namespace
}  // namespace shelter
