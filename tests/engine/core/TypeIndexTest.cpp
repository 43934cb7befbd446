// Whole-scene searches come from the scene's index of components by type, and component
// casts from a table per type; both must answer exactly what a walk of the hierarchy with
// dynamic_cast gives, in the same order, while the scene changes under them.
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace shelter {
namespace {

class Tagged {
 public:
  virtual ~Tagged() = default;
  int tag = 0;
};
class Base : public Component {};
class Derived : public Base {};
// The interface sits after the Component part, so its cast moves the pointer.
class Interfaced : public Component, public Tagged {};
class DerivedInterfaced : public Derived, public Tagged {};
class Plain : public Component {};

// The reference: every top-level object's subtree, depth first, components before
// children, with the language's own cast.
template <class T>
void Walk(const GameObject& o, std::vector<T*>& out, bool includeInactive) {
  if (!includeInactive && !o.activeInHierarchy()) return;
  for (std::size_t i = 0; i < o.componentCount(); ++i)
    if (auto* t = dynamic_cast<T*>(&o.component(i)); t && !o.component(i).destroyQueued()) out.push_back(t);
  for (std::size_t i = 0; i < o.childCount(); ++i) Walk(o.child(i), out, includeInactive);
}
template <class T>
std::vector<T*> WalkScene(const Scene& scene, bool includeInactive) {
  std::vector<T*> out;
  for (std::size_t i = 0; i < scene.rootCount(); ++i) Walk(scene.root(i), out, includeInactive);
  return out;
}

class TypeIndexTest : public ::testing::Test {
 protected:
  template <class T>
  void ExpectSameAsWalk(const char* what) {
    SCOPED_TRACE(what);
    for (const bool inactive : {false, true}) {
      const auto expected = WalkScene<T>(scene, inactive);
      std::vector<T*> found;
      scene.FindObjectsOfType(found, inactive);
      EXPECT_EQ(found, expected) << "includeInactive " << inactive;
      EXPECT_EQ(scene.FindObjectOfType<T>(inactive), expected.empty() ? nullptr : expected.front());
      // Below one object: the same as its own search of its subtree.
      if (scene.rootCount() > 0) {
        const GameObject& top = scene.root(scene.rootCount() / 2);
        const GameObject& under = top.childCount() > 0 ? top.child(0) : top;
        std::vector<T*> below;
        Walk(under, below, inactive);
        std::vector<T*> indexed;
        scene.FindObjectsOfTypeUnder(&under, indexed, inactive);
        EXPECT_EQ(indexed, below) << "below " << under.path();
      }
    }
  }
  void ExpectAllSameAsWalk(const char* what) {
    ExpectSameAsWalk<Component>(what);
    ExpectSameAsWalk<Base>(what);
    ExpectSameAsWalk<Derived>(what);
    ExpectSameAsWalk<Tagged>(what);
    ExpectSameAsWalk<Interfaced>(what);
    ExpectSameAsWalk<Plain>(what);
  }

  std::vector<GameObject*> Objects() const {
    std::vector<GameObject*> all;
    std::vector<const GameObject*> stack;
    for (std::size_t i = 0; i < scene.rootCount(); ++i) stack.push_back(&scene.root(i));
    while (!stack.empty()) {
      const GameObject* o = stack.back();
      stack.pop_back();
      all.push_back(const_cast<GameObject*>(o));
      for (std::size_t i = 0; i < o->childCount(); ++i) stack.push_back(&o->child(i));
    }
    return all;
  }

  void AddSomeComponent(GameObject& o, int kind) {
    switch (kind % 5) {
      case 0: o.AddComponent<Base>(); break;
      case 1: o.AddComponent<Derived>(); break;
      case 2: o.AddComponent<Interfaced>(); break;
      case 3: o.AddComponent<DerivedInterfaced>(); break;
      default: o.AddComponent<Plain>(); break;
    }
  }

  Application app;
  Scene scene{app};
};

TEST_F(TypeIndexTest, CastsMatchTheLanguagesCast) {
  GameObject& o = scene.CreateObject("O");
  Component* parts[] = {&o.AddComponent<Base>(), &o.AddComponent<Derived>(), &o.AddComponent<Interfaced>(),
                        &o.AddComponent<DerivedInterfaced>(), &o.AddComponent<Plain>()};
  // Twice: the first cast of each type asks the runtime, the second reads the table.
  for (int round = 0; round < 2; ++round) {
    for (Component* c : parts) {
      EXPECT_EQ(ComponentCast<Base>(c), dynamic_cast<Base*>(c));
      EXPECT_EQ(ComponentCast<Derived>(c), dynamic_cast<Derived*>(c));
      EXPECT_EQ(ComponentCast<Tagged>(c), dynamic_cast<Tagged*>(c));
      EXPECT_EQ(ComponentCast<const Tagged>(c), dynamic_cast<const Tagged*>(c));
      EXPECT_EQ(ComponentCast<Plain>(c), dynamic_cast<Plain*>(c));
      EXPECT_EQ(ComponentCast<Component>(c), c);
    }
  }
  EXPECT_NE(static_cast<void*>(ComponentCast<Tagged>(parts[2])), static_cast<void*>(parts[2]));
}

// Random edits of every kind the index must follow: objects and components added,
// destroyed at once, at the end of a frame or inside a batch, objects moved to other
// parents or to other places among their siblings, deactivated and activated again.
TEST_F(TypeIndexTest, SearchesFollowEveryChangeOfTheScene) {
  Random random(7);
  for (int i = 0; i < 6; ++i) {
    GameObject& top = scene.CreateObject("Top " + std::to_string(i));
    for (int j = 0; j < 40; ++j) {
      GameObject& child = scene.CreateObject("Child " + std::to_string(j), &top);
      AddSomeComponent(child, i + j);
      if (j % 3 == 0) AddSomeComponent(scene.CreateObject("Leaf", &child), j);
    }
  }
  ExpectAllSameAsWalk("built");

  for (int step = 0; step < 300; ++step) {
    auto objects = Objects();
    ASSERT_FALSE(objects.empty());
    GameObject& o = *objects[static_cast<std::size_t>(random.Range(0, static_cast<int>(objects.size())))];
    GameObject& other = *objects[static_cast<std::size_t>(random.Range(0, static_cast<int>(objects.size())))];
    const int op = random.Range(0, 10);
    switch (op) {
      case 0: AddSomeComponent(o, step); break;
      case 1: AddSomeComponent(scene.CreateObject("New", random.Range(0, 4) == 0 ? nullptr : &o), step); break;
      case 2:
        if (o.componentCount() > 0) scene.Destroy(o.component(0));
        scene.Frame(0.f);
        break;
      case 3:
        if (&o != &scene.root(0)) scene.DestroyImmediate(o);
        break;
      case 4:
        if (&o != &scene.root(0)) scene.Destroy(o);
        scene.Frame(0.f);
        break;
      case 5: {
        const Scene::DestroyBatch batch(scene);
        if (o.componentCount() > 0) scene.Destroy(o.component(o.componentCount() - 1));
        if (&other != &scene.root(0) && !o.IsDescendantOf(other) && &o != &other) scene.DestroyImmediate(other);
        scene.Frame(0.f);
        break;
      }
      case 6: o.transform().SetParent(random.Range(0, 3) == 0 ? nullptr : &other.transform()); break;
      case 7: o.transform().SetSiblingIndex(random.Range(0, 5)); break;
      case 8: o.SetActive(!o.activeSelf()); break;
      default: scene.Frame(0.f); break;
    }
    ExpectAllSameAsWalk(("step " + std::to_string(step) + " op " + std::to_string(op)).c_str());
    if (HasFailure()) return;
  }
}

TEST_F(TypeIndexTest, ManySiblingsKeepTheirOrderAfterRemovalsAndMoves) {
  // A large group (the shelter's junk): removing from the middle and moving to the front
  // renumber the group's places the next time an order is needed.
  GameObject& group = scene.CreateObject("Group");
  std::vector<GameObject*> members;
  for (int i = 0; i < 200; ++i) {
    members.push_back(&scene.CreateObject("M" + std::to_string(i), &group));
    members.back()->AddComponent<Derived>();
  }
  scene.DestroyImmediate(*members[10]);
  members[150]->transform().SetSiblingIndex(0);
  members[20]->transform().SetParent(nullptr);
  members[20]->transform().SetParent(&group.transform());
  ExpectAllSameAsWalk("reordered");
  EXPECT_EQ(scene.FindObjectOfType<Derived>(), members[150]->GetComponent<Derived>());
}

}  // namespace
}  // namespace shelter
