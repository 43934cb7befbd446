/*
 * Checks that scene text in JSON becomes the right objects, components and references, and that
 * bad text is refused with a message that names the place. A fixture registers small test types,
 * then Load parses the text and builds it into the scene; the parsed file is kept, since templates
 * are looked up in it and copied later. Building goes in steps: objects and values first, then
 * references, then Awake, which is why references may point forward or in a circle. Templates are
 * tested for copies that share nothing, overrides, nesting and run-time use. The later tests cover
 * save guid warnings, a table of broken files, depth limits and refused registrations.
 */
#include "engine/core/Callback.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include <stdexcept>

namespace shelter {
namespace {

using ::testing::HasSubstr;

// Registered below under the names that the files write, so the text never holds the numbers.
enum class Tool { Hand, Axe, Saw };

// A plain struct used as a list element. It is registered as a struct, since it is no component
// and cannot stand on its own in a file.
struct Level {
  int level = 0;
  float damage = 1.f;
  // Points to a template kept by the loaded file, and does not own it.
  const Prefab* model = nullptr;
};

// A second component type, so that references and calls have something to find that is not a
// Probe.
class Other : public Component {
 public:
  int pings = 0;
};

// Has one member for each kind of field a file can fill. The defaults are chosen to be told apart
// from zero where it matters, as with count = 3, so a field left out of the file can be
// recognised.
class Probe : public Component {
 public:
  int count = 3;
  float speed = 1.5f;
  bool flag = false;
  std::string guid;
  glm::vec3 offset{0.f};
  // The constructor takes w first, so this is the identity rotation.
  glm::quat turn{1.f, 0.f, 0.f, 0.f};
  Color tint = Color::White();
  Tool tool = Tool::Hand;
  GameObject* target = nullptr;
  Transform* anchor = nullptr;
  Probe* partner = nullptr;
  // Filled from a path like the raw pointers are, but read through Get().
  WeakRef<Other> other;
  const Prefab* effect = nullptr;
  std::vector<Level> levels;
  std::vector<GameObject*> points;
  Multicast<> onPoke;

  // What the references held when the lifecycle reached this component.
  bool partnerSetAtAwake = false;
  int awakeCount = 0;
  // Records what was known at this moment. Looking at partner after the build could not show
  // whether it was set before or after Awake.
  void Awake() override {
    ++awakeCount;
    partnerSetAtAwake = partner != nullptr;
  }
};

class SceneFileTest : public ::testing::Test {
 protected:
  // The registrations have to be in place before any text is parsed, because the fields are
  // checked against them.
  SceneFileTest() : scene(app) {
    registry.Enum<Tool>("Tool", {{"Hand", Tool::Hand}, {"Axe", Tool::Axe}, {"Saw", Tool::Saw}});
    // Comes before Probe is registered, whose "levels" list needs to know how to read a Level.
    registry.Struct<Level>().Field("level", &Level::level).Field("damage", &Level::damage).Field("model", &Level::model);
    // Methods are registered by name too; this is what a callback list in a file can call.
    registry.Add<Other>().Method("Ping", [](Other& o) { ++o.pings; });
    // Calls are chained, one per member. The guid goes through SaveGuid instead of Field, which is
    // what makes repeated values of it produce a warning.
    registry.Add<Probe>()
        .Field("count", &Probe::count)
        .Field("speed", &Probe::speed)
        .Field("flag", &Probe::flag)
        .SaveGuid("guid", &Probe::guid)
        .Field("offset", &Probe::offset)
        .Field("turn", &Probe::turn)
        .Field("tint", &Probe::tint)
        .Field("tool", &Probe::tool)
        .Field("target", &Probe::target)
        .Field("anchor", &Probe::anchor)
        .Field("partner", &Probe::partner)
        .Field("other", &Probe::other)
        .Field("effect", &Probe::effect)
        .Field("levels", &Probe::levels)
        .Field("points", &Probe::points)
        .Field("onPoke", &Probe::onPoke);
  }

  SceneFile::BuildResult Load(const std::string& text) {
    // A further call replaces the previous file, so a test must fetch its templates again after
    // loading a second time.
    file = SceneFile::Parse(registry, text, "test.json");
    return file->Build(scene);
  }

  // Meant for paths whose object carries a Probe. The path is printed with a failure, as many
  // tests call this several times.
  Probe& ProbeAt(const char* path) {
    GameObject* o = scene.Find(path);
    EXPECT_NE(o, nullptr) << path;
    Probe* p = o ? o->GetComponent<Probe>() : nullptr;
    EXPECT_NE(p, nullptr) << path;
    return *p;
  }

  Application app;
  // Declared after the application it is built from. A second Load adds to this same scene and
  // does not clear it.
  Scene scene;
  ComponentRegistry registry;
  std::unique_ptr<SceneFile> file;
};

// This is just one member of the JSON object: each test puts the opening brace before it and its
// own "objects" after it. Inside "Crate" the target "Lid" is a path within the copy, and the empty
// partner path means the copy's root.
constexpr const char* kTemplates = R"("templates": {
    "Spark": { "name": "Spark", "components": [{ "type": "Other" }] },
    "Crate": {
      "name": "Crate",
      "components": [{ "type": "Probe", "count": 10, "target": "Lid", "partner": "",
                       "levels": [{ "level": 1, "model": "Spark" }] }],
      "children": [{ "name": "Lid", "components": [{ "type": "Other" }] }]
    }
  })";

TEST_F(SceneFileTest, ReadsObjectsTransformsAndEveryKindOfField) {
  // The references use each way of writing a path: from the scene's top ("Root/Child"), the object
  // itself ("."), below the object ("./Child") and an object that comes later in the file
  // ("Later"). The second entry of "levels" is empty on purpose, to show that its defaults hold.
  Load(std::string("{") + kTemplates + R"(, "objects": [
    { "name": "Root", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2,
      "components": [{ "type": "Probe", "count": -7, "speed": 0.25, "flag": true, "guid": "g1",
                       "offset": [1, 0, -1], "turn": [0, 0, 90], "tint": "#ff000080", "tool": "Saw",
                       "target": "Root/Child", "anchor": ".", "partner": "Later", "other": "./Child",
                       "effect": "Spark", "levels": [{ "level": 2, "damage": 4.5, "model": "Crate" }, {}],
                       "points": ["Later", "Root/Child"] }],
      "children": [{ "name": "Child", "active": false, "components": [{ "type": "Other", "enabled": false }] }] },
    { "name": "Later", "static": true, "components": [{ "type": "Probe" }] }
  ]})");

  GameObject* root = scene.Find("Root");
  ASSERT_NE(root, nullptr);
  GameObject* child = scene.Find("Root/Child");
  GameObject* later = scene.Find("Later");
  EXPECT_TRUE(glm::all(glm::epsilonEqual(root->transform().localPosition(), glm::vec3(1, 2, 3), 1e-5f)));
  // The tolerance is wider than for the position, because the angles in degrees pass through a
  // quaternion and back.
  EXPECT_TRUE(glm::all(glm::epsilonEqual(root->transform().localEulerAngles(), glm::vec3(0, 90, 0), 1e-3f)));
  EXPECT_EQ(root->transform().localScale(), glm::vec3(2.f));
  EXPECT_FALSE(child->activeSelf());
  EXPECT_FALSE(child->GetComponent<Other>()->enabled());
  EXPECT_TRUE(later->isStatic);

  const Probe& p = ProbeAt("Root");
  EXPECT_EQ(p.count, -7);
  EXPECT_FLOAT_EQ(p.speed, 0.25f);
  EXPECT_TRUE(p.flag);
  EXPECT_EQ(p.guid, "g1");
  EXPECT_EQ(p.offset, glm::vec3(1, 0, -1));
  // The file gives "turn" as three angles in degrees, while the field is a quaternion, so it is
  // turned back for the comparison.
  EXPECT_NEAR(QuatToEuler(p.turn).z, 90.f, 1e-3f);
  EXPECT_FLOAT_EQ(p.tint.r, 1.f);
  // The last pair of "#ff000080" is alpha: hexadecimal 80 is 128, out of 255.
  EXPECT_NEAR(p.tint.a, 128.f / 255.f, 1e-6f);
  EXPECT_EQ(p.tool, Tool::Saw);
  EXPECT_EQ(p.target, child);
  EXPECT_EQ(p.anchor, &root->transform());
  EXPECT_EQ(p.partner, later->GetComponent<Probe>());
  // The reference is to the component, which is found although it is disabled and its object is
  // inactive.
  EXPECT_EQ(p.other.Get(), child->GetComponent<Other>());
  EXPECT_EQ(p.effect, file->FindTemplate("Spark"));
  ASSERT_EQ(p.levels.size(), 2u);
  EXPECT_EQ(p.levels[0].level, 2);
  EXPECT_FLOAT_EQ(p.levels[0].damage, 4.5f);
  EXPECT_EQ(p.levels[0].model, file->FindTemplate("Crate"));
  EXPECT_EQ(p.levels[1].level, 0);  // struct defaults stay
  // The order of the list in the file is kept, even though "Later" is built after the child.
  EXPECT_EQ(p.points, (std::vector<GameObject*>{later, child}));
  // Untouched fields keep the component's defaults.
  EXPECT_EQ(ProbeAt("Later").count, 3);
}

TEST_F(SceneFileTest, ReferencesAreResolvedBeforeAnyComponentAwakes) {
  // A and B name each other, so whichever is built first points to one that does not exist yet.
  // References can therefore be filled in just after all the objects are there.
  Load(R"({ "objects": [
    { "name": "A", "components": [{ "type": "Probe", "partner": "B" }] },
    { "name": "B", "active": false, "components": [{ "type": "Probe", "partner": "A" }] }
  ]})");
  EXPECT_TRUE(ProbeAt("A").partnerSetAtAwake);
  EXPECT_EQ(ProbeAt("A").awakeCount, 1);
  // An inactive object's components wait for activation.
  EXPECT_EQ(ProbeAt("B").awakeCount, 0);
  // Activation comes after the build and still finds the partner set, so the reference was stored
  // while B was asleep.
  scene.Find("B")->SetActive(true);
  EXPECT_TRUE(ProbeAt("B").partnerSetAtAwake);
}

TEST_F(SceneFileTest, TemplateInstancesAreIndependentCopiesWithOverrides) {
  // Keys in "set" name a component type, with the path of a child in front where needed: "Probe"
  // is on the copy's root and "Lid/Other" on its lid.
  Load(std::string("{") + kTemplates + R"(, "objects": [
    { "template": "Crate", "name": "C1", "position": [5, 0, 0] },
    { "template": "Crate", "name": "C2", "active": false,
      "set": { "Probe": { "count": 99, "guid": "c2", "levels": [{ "level": 7 }, { "level": 8 }] },
               "Lid/Other": { "enabled": false } },
      "children": [{ "name": "Extra" }] }
  ]})");
  const Probe& c1 = ProbeAt("C1");
  const Probe& c2 = ProbeAt("C2");
  EXPECT_EQ(c1.count, 10);
  EXPECT_EQ(c1.target, scene.Find("C1/Lid"));  // template paths are inside the copy
  EXPECT_EQ(c1.partner, &c1);                  // "" is the copy's root
  ASSERT_EQ(c1.levels.size(), 1u);
  EXPECT_EQ(c1.levels[0].model, file->FindTemplate("Spark"));
  // The position belongs to the copy and is written beside "template", not in "set".
  EXPECT_EQ(scene.Find("C1")->transform().localPosition(), glm::vec3(5, 0, 0));

  EXPECT_EQ(c2.count, 99);
  // The target was not overridden, so it still follows the template, but into this copy's own lid.
  EXPECT_EQ(c2.target, scene.Find("C2/Lid"));
  ASSERT_EQ(c2.levels.size(), 2u);  // a list override replaces the template's list
  EXPECT_EQ(c2.levels[1].level, 8);
  // An element of the new list starts from the struct's defaults. It does not inherit "Spark" from
  // the template's element at the same index.
  EXPECT_EQ(c2.levels[0].model, nullptr);
  EXPECT_FALSE(scene.Find("C2")->activeSelf());
  EXPECT_FALSE(scene.Find("C2/Lid")->GetComponent<Other>()->enabled());
  // Children written at the copy are added to those of the template; the lid checked above is
  // still there.
  EXPECT_NE(scene.Find("C2/Extra"), nullptr);
}

// The first copy of a template learns its components' types and fields; every copy, in
// the file or made later, still reads its own values, its own overrides and its own
// references, also through a template nested in another.
TEST_F(SceneFileTest, EveryCopyReadsItsOwnValuesOverridesAndReferences) {
  // A path starting with a slash, like "/Shelf", leaves the copy and starts at the top of the
  // scene. The lid is a template within a template with an override of its own, so its count can
  // come from three places: Probe's default 3, the 5 set in "Crate" and the 6 set at "C2".
  Load(R"({ "templates": {
      "Spark": { "name": "Spark", "components": [{ "type": "Other" }] },
      "Lid": { "name": "Lid", "components": [{ "type": "Other" }, { "type": "Probe", "target": "", "tint": "#ff0000" }] },
      "Crate": {
        "name": "Crate",
        "components": [{ "type": "Probe", "count": 10, "target": "Lid", "partner": "Slot",
                         "levels": [{ "level": 1, "model": "Spark" }], "points": ["Lid", "Slot", "/Shelf"] }],
        "children": [{ "template": "Lid", "set": { "Other": { "enabled": false }, "Probe": { "count": 5 } } },
                     { "name": "Slot", "components": [{ "type": "Probe", "partner": "", "anchor": "Lid" }] }]
      } },
    "objects": [
      { "name": "Shelf" },
      { "template": "Crate", "name": "C1" },
      { "template": "Crate", "name": "C2",
        "set": { "Probe": { "count": 99, "partner": "C1", "levels": [] }, "Lid/Probe": { "count": 6, "tint": "#0000ff" } } },
      { "template": "Crate", "name": "C3", "set": { "Slot/Probe": { "enabled": false } } }
    ] })");
  GameObject* shelf = scene.Find("Shelf");
  const Prefab* crate = file->FindTemplate("Crate");
  // Two copies are made after the load as well, to show that they read the same values as those in
  // the file.
  GameObject& c4 = scene.Instantiate(*crate, shelf);
  GameObject& c5 = scene.Instantiate(*crate, shelf);
  // The order matters: below, index 1 is the copy with overridden values and index 2 the one whose
  // slot probe is disabled.
  std::vector<GameObject*> copies = {scene.Find("C1"), scene.Find("C2"), scene.Find("C3"), &c4, &c5};
  for (GameObject* copy : copies) {
    ASSERT_NE(copy, nullptr);
    // Adds the copy's path to a failure message, as the same checks run for five copies.
    SCOPED_TRACE(copy->path());
    Probe& root = *copy->GetComponent<Probe>();
    GameObject* lid = copy->Find("Lid");
    GameObject* slot = copy->Find("Slot");
    ASSERT_TRUE(lid && slot);
    EXPECT_EQ(root.target, lid);
    // The first two are inside this copy, while the shelf is the one object shared by all five.
    EXPECT_EQ(root.points, (std::vector<GameObject*>{lid, slot, shelf}));
    // This comes from the override inside "Crate", so it must hold in each copy and not just in
    // the first.
    EXPECT_FALSE(lid->GetComponent<Other>()->enabled());
    Probe& lidProbe = *lid->GetComponent<Probe>();
    EXPECT_EQ(lidProbe.target, lid);  // "" is the nested copy's own root
    Probe& slotProbe = *slot->GetComponent<Probe>();
    // The slot's empty path leads to the crate's root, not to the slot: the slot is a plain child,
    // not a nested template.
    EXPECT_EQ(slotProbe.partner, &root);
    EXPECT_EQ(slotProbe.anchor, &lid->transform());
    // Just "C3" disables it, and that must not leak into the copies made after it.
    EXPECT_EQ(slotProbe.enabled(), copy != copies[2]);
    if (copy == copies[1]) {
      EXPECT_EQ(root.count, 99);
      EXPECT_EQ(root.partner, copies[0]->GetComponent<Probe>());  // the scene's own path
      // An empty list in an override is a value too: it clears the template's list and is not
      // taken as "nothing given".
      EXPECT_TRUE(root.levels.empty());
      EXPECT_EQ(lidProbe.count, 6);
      EXPECT_FLOAT_EQ(lidProbe.tint.b, 1.f);
      // The blue replaces the red of the "Lid" template as a whole; the two are not mixed.
      EXPECT_FLOAT_EQ(lidProbe.tint.r, 0.f);
    } else {
      EXPECT_EQ(root.count, 10);
      EXPECT_EQ(root.partner, &slotProbe);
      ASSERT_EQ(root.levels.size(), 1u);
      EXPECT_EQ(root.levels[0].model, file->FindTemplate("Spark"));
      // The value set where "Crate" uses "Lid" wins over the component's default of 3.
      EXPECT_EQ(lidProbe.count, 5);
      EXPECT_FLOAT_EQ(lidProbe.tint.r, 1.f);
    }
  }
}

// What a first copy learnt about a template spares only the checks that hold wherever
// the template is copied: a later copy placed deeper still meets the depth limit.
TEST_F(SceneFileTest, ALaterCopyPlacedDeeperStillMeetsTheDepthLimit) {
  // Writes a file with two copies of a template three objects deep: one at the top, then one
  // wrapped in the given number of plain objects. The first copy passes easily, so a check made
  // just once per template would miss the second.
  const auto text = [](int levels) {
    std::string text = R"({ "templates": { "T": { "name": "T", "children": [{ "name": "A", "children": [{ "name": "B" }] }] } },
      "objects": [{ "template": "T" })";
    text += ", ";
    for (int i = 0; i < levels; ++i) text += R"({ "name": "L", "children": [)";
    text += R"({ "template": "T" })";
    for (int i = 0; i < levels; ++i) text += "] }";
    return text + "] }";
  };
  // Counting the top level as 0, the wrappers take 0 to 61, then T is at 62, A at 63 and B at 64,
  // the deepest allowed.
  Load(text(62));  // the second copy's deepest object at 64
  EXPECT_EQ(scene.rootCount(), 2u);
  try {
    // One more wrapper puts B at 65. The wrappers take two JSON levels each, about 130 in all, so
    // the JSON limit of 256 is not what stops this file.
    Load(text(63));
    ADD_FAILURE() << "a copy nested too deep loaded";
  } catch (const SceneLoadError& e) {
    EXPECT_THAT(e.what(), HasSubstr("objects nest deeper than 64"));
  }
}

TEST_F(SceneFileTest, TemplatesCopyAtRunTimeThroughInstantiate) {
  Load(std::string("{") + kTemplates + R"(, "objects": [{ "name": "Pool" }]})");
  const Prefab* crate = file->FindTemplate("Crate");
  ASSERT_NE(crate, nullptr);
  // Both copies go under the same parent and get the same name, so nothing but the inner
  // references can tell whether they were mixed up.
  GameObject& a = scene.Instantiate(*crate, scene.Find("Pool"));
  GameObject& b = scene.Instantiate(*crate, scene.Find("Pool"));
  // No name was given, so the copy takes the template's, below the parent it was placed under.
  EXPECT_EQ(a.path(), "Pool/Crate");
  Probe* pa = a.GetComponent<Probe>();
  Probe* pb = b.GetComponent<Probe>();
  ASSERT_TRUE(pa && pb);
  EXPECT_EQ(pa->target, a.Find("Lid"));
  EXPECT_EQ(pb->target, b.Find("Lid"));
  // Awake has already run when Instantiate returns; no frame is needed for it.
  EXPECT_EQ(pa->awakeCount, 1);
}

// The runner frees the scene's own objects once built; templates must keep copying, and a
// second build must fail loudly rather than build an empty scene.
TEST_F(SceneFileTest, ReleasedObjectsLeaveTheTemplatesAndRefuseAnotherBuild) {
  Load(std::string("{") + kTemplates + R"(, "objects": [{ "name": "Pool" }]})");
  // Called after the build, which still needs those objects. From here on just the templates can
  // be used.
  file->ReleaseObjects();
  GameObject& copy = scene.Instantiate(*file->FindTemplate("Crate"), scene.Find("Pool"));
  ASSERT_NE(copy.GetComponent<Probe>(), nullptr);
  EXPECT_EQ(copy.GetComponent<Probe>()->target, copy.Find("Lid"));
  // A new scene, so that the root count of 0 below proves that the refused build added nothing.
  Scene other(app);
  EXPECT_THROW(file->Build(other), std::logic_error);
  EXPECT_EQ(other.rootCount(), 0u);
}

TEST_F(SceneFileTest, CallbackListsCallWiredMethodsUntilTheirComponentIsGone) {
  // The three calls are a plain path, one from the scene's top and one to the object itself. The
  // first two both reach B, so one Invoke must ping it twice and A once.
  Load(R"({ "objects": [
    { "name": "A", "components": [{ "type": "Probe", "onPoke": [
        { "object": "B", "component": "Other", "method": "Ping" },
        { "object": "/B", "component": "Other", "method": "Ping" },
        { "object": ".", "component": "Other", "method": "Ping" }] },
      { "type": "Other" }] },
    { "name": "B", "components": [{ "type": "Other" }] }
  ]})");
  Probe& a = ProbeAt("A");
  Other& own = *scene.Find("A")->GetComponent<Other>();
  Other& b = *scene.Find("B")->GetComponent<Other>();
  a.onPoke.Invoke();
  EXPECT_EQ(b.pings, 2);
  EXPECT_EQ(own.pings, 1);
  scene.Destroy(b);
  // The destruction takes effect during this frame. After it the reference to B's component is no
  // longer valid, so just A's counter is read.
  scene.Frame(0.1f);
  // The two calls to the destroyed component are skipped, and the third after them still runs.
  a.onPoke.Invoke();
  EXPECT_EQ(own.pings, 2);
  // Every copy of a template wires its own objects.
  Load(R"({ "templates": { "Box": { "name": "Box",
      "components": [{ "type": "Probe", "onPoke": [{ "object": "Lid", "component": "Other", "method": "Ping" }] }],
      "children": [{ "name": "Lid", "components": [{ "type": "Other" }] }] } },
    "objects": [{ "template": "Box", "name": "Silenced", "set": { "Probe": { "onPoke": [] } } }] })");
  GameObject& first = scene.Instantiate(*file->FindTemplate("Box"));
  GameObject& second = scene.Instantiate(*file->FindTemplate("Box"));
  first.GetComponent<Probe>()->onPoke.Invoke();
  EXPECT_EQ(first.Find("Lid")->GetComponent<Other>()->pings, 1);
  // The second copy stays at 0, so the first copy's callback was bound to its own lid and not to a
  // shared one.
  EXPECT_EQ(second.Find("Lid")->GetComponent<Other>()->pings, 0);
  // An override's list replaces the template's.
  GameObject& silenced = *scene.Find("Silenced");
  // The template wires the lid, but the empty list in "set" leaves nothing to call.
  silenced.GetComponent<Probe>()->onPoke.Invoke();
  EXPECT_EQ(silenced.Find("Lid")->GetComponent<Other>()->pings, 0);
}

TEST_F(SceneFileTest, ListsTheDefaultsOfARegisteredType) {
  // Found under "Probe", though the fixture gave no name when it registered the type.
  const nlohmann::json defaults = registry.Find("Probe")->Defaults();
  EXPECT_EQ(defaults["count"], 3);
  // Values are written as a file would hold them: an enum by its name and an empty reference as
  // null.
  EXPECT_EQ(defaults["tool"], "Hand");
  EXPECT_EQ(defaults["target"], nullptr);
  // Colours are listed as four numbers, although a file may also use the "#" form.
  EXPECT_EQ(defaults["tint"], nlohmann::json::array({1.0, 1.0, 1.0, 1.0}));
  EXPECT_EQ(defaults["levels"], nlohmann::json::array());
}

TEST_F(SceneFileTest, RepeatedSaveGuidsOfCopiesNameTheCopies) {
  // The template is written once but copied twice, so the guid repeats without being repeated in
  // the text.
  const auto result = Load(R"({ "templates": { "T": { "name": "T", "children": [{ "name": "In",
      "components": [{ "type": "Probe", "guid": "same" }] }] } },
    "objects": [{ "template": "T", "name": "One" }, { "template": "T", "name": "Two" }] })");
  ASSERT_EQ(result.warnings.size(), 1u);
  // Compared in full to fix the order: the later copy comes first, then the one that had the guid
  // before it. Both appear by their path in the scene, not by the template's name.
  EXPECT_EQ(result.warnings[0],
            "test.json: Probe.guid of \"Two/In\" repeats the save guid \"same\" of Probe.guid of \"One/In\"; they "
            "share one save record");
}

TEST_F(SceneFileTest, RepeatedSaveGuidsAreWarnedAbout) {
  // Has to exist before the load to catch the warning that is logged during it.
  const LogCapture log;
  const auto result = Load(R"({ "objects": [
    { "name": "A", "components": [{ "type": "Probe", "guid": "same" }] },
    { "name": "B", "children": [{ "name": "C", "components": [{ "type": "Probe", "guid": "same" }] }] },
    { "name": "D", "components": [{ "type": "Probe", "guid": "unique" }] }
  ]})");
  // One repeat gives one warning; the unique guid on "D" adds none.
  ASSERT_EQ(result.warnings.size(), 1u);
  EXPECT_THAT(result.warnings[0], HasSubstr("test.json"));
  EXPECT_THAT(result.warnings[0], HasSubstr("\"B/C\""));
  EXPECT_THAT(result.warnings[0], HasSubstr("\"A\""));
  EXPECT_THAT(result.warnings[0], HasSubstr("\"same\""));
  // The caller gets the same text as the log, so a tool can show the warnings without reading the
  // log.
  EXPECT_TRUE(log.Contains(LogLevel::Warning, result.warnings[0]));
}

// One row of the table below: a label for failure messages, the text to load and the pieces that
// its error must contain.
struct BadFile {
  const char* what;
  const char* text;
  // All of them must appear, in any order. Just the parts that help a reader find the mistake are
  // listed, so the wording around them can change.
  std::vector<const char*> mentions;
};

// Takes over the registered types and Load from the fixture and adds the table row as a parameter.
class SceneFileErrorTest : public SceneFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(SceneFileErrorTest, NamesThePlaceAndWhatWasExpectedAndLeavesNothingBehind) {
  const BadFile& bad = GetParam();
  // Put there before the load, so the checks can tell a clean undo from a scene that was simply
  // emptied.
  scene.CreateObject("Existing");
  std::string message;
  try {
    Load(bad.text);
  } catch (const SceneLoadError& e) {
    message = e.what();
  }
  // The message stays empty if nothing was thrown. This stops the test here, as the checks after
  // it would have no text to look at.
  ASSERT_FALSE(message.empty()) << bad.what << ": loaded without an error";
  // With this variable set, the messages are printed so that a person can read how they sound.
  if (std::getenv("SHELTER_SHOW_MESSAGES")) std::printf("%s\n", message.c_str());
  EXPECT_THAT(message, HasSubstr("test.json")) << bad.what;
  for (const char* m : bad.mentions) EXPECT_THAT(message, HasSubstr(m)) << bad.what;
  // Much of the table fails after some objects could have been made, so the count has to be back
  // at the one that was there before.
  ASSERT_EQ(scene.rootCount(), 1u) << bad.what;
  EXPECT_EQ(scene.root(0).name(), "Existing");
  EXPECT_EQ(scene.componentCount(), 0u);
}

const BadFile kBadFiles[] = {
    {"syntax", "{ \"objects\": [\n  { \"name\": \"A\" }\n  { \"name\": \"B\" } ] }", {"test.json:3:3", "JSON syntax"}},
    {"not an object", "[1, 2]", {"JSON object"}},
    {"number overflow", "{ \"objects\": [], \"x\": 1e99999 }", {"number overflow"}},
    {"no objects", "{ \"templates\": {} }", {"\"objects\""}},
    {"top-level key", "{ \"objects\": [], \"extra\": 1 }", {"\"extra\""}},
    {"object key", R"({ "objects": [{ "name": "A", "colour": 1 }] })", {"\"colour\"", "objects[0]"}},
    {"unknown type", R"({ "objects": [{ "name": "A", "components": [{ "type": "Nope" }] }] })",
     {"object \"A\"", "unknown component type", "Nope"}},
    {"unknown field", R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe", "cuont": 1 }] }] })",
     {"object \"A\"", "component \"Probe\"", "field \"cuont\"", "count"}},
    {"wrong type", R"({ "objects": [{ "name": "A", "children": [{ "name": "B",
       "components": [{ "type": "Probe", "count": "three" }] }] }] })",
     {"object \"A/B\"", "component \"Probe\"", "field \"count\"", "expected an integer", "\"three\""}},
    {"int range", R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe", "count": 3000000000 }] }] })",
     {"field \"count\"", "integer from"}},
    {"float range", R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe", "speed": 1e300 }] }] })",
     {"field \"speed\"", "a number"}},
    {"enum name", R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe", "tool": "Hammer" }] }] })",
     {"field \"tool\"", "Hand, Axe, Saw"}},
    {"colour", R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe", "tint": "#12" }] }] })",
     {"field \"tint\"", "colour"}},
    {"nested field", R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe",
       "levels": [{}, { "level": 1, "dmg": 2 }] }] }] })",
     {"field \"levels[1].dmg\"", "Level has no such field"}},
    {"dangling", R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe", "target": "A/Gone" }] }] })",
     {"field \"target\"", "no object at path \"A/Gone\""}},
    {"lacking component", R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe", "partner": "B" }] },
       { "name": "B" }] })",
     {"field \"partner\"", "the object \"B\" has no Probe component"}},
    {"unknown template ref", R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe", "effect": "Boom" }] }] })",
     {"field \"effect\"", "no template named \"Boom\""}},
    {"unknown template", R"({ "objects": [{ "template": "Nope" }] })", {"no template named \"Nope\""}},
    {"self template", R"({ "templates": { "Loop": { "template": "Loop" } }, "objects": [{ "template": "Loop" }] })",
     {"contain itself"}},
    {"broken unused template", R"({ "templates": { "T": { "components": [{ "type": "Probe", "target": "Gone" }] } },
       "objects": [] })",
     {"no object at path \"Gone\""}},
    {"override of an unknown field", R"({ "templates": { "T": { "name": "T", "components": [{ "type": "Probe" }] } },
       "objects": [{ "template": "T" }, { "template": "T", "name": "Second", "set": { "Probe": { "cuont": 1 } } }] })",
     {"object \"Second\"", "component \"Probe\"", "field \"cuont\"", "Probe has no such field (its fields: count,"}},
    {"bad value in a later copy's override", R"({ "templates": { "T": { "components": [{ "type": "Probe", "count": 1 }] } },
       "objects": [{ "template": "T" }, { "template": "T", "name": "B", "set": { "Probe": { "count": "two" } } }] })",
     {"object \"B\"", "field \"count\"", "expected an integer", "\"two\""}},
    // A lookup deferred while a copy is built names the copy's root as it was then.
    {"reference in a copy", R"({ "templates": { "T": { "name": "T",
       "children": [{ "name": "In", "components": [{ "type": "Probe", "target": "Gone" }] }] } },
       "objects": [{ "template": "T", "name": "Named" }] })",
     {"test.json: object \"T/In\", component \"Probe\", field \"target\": no object at path \"Gone\""}},
    {"reference below a named copy", R"({ "templates": { "T": { "name": "T" } },
       "objects": [{ "template": "T", "name": "Named",
                     "children": [{ "name": "Extra", "components": [{ "type": "Probe", "points": [".", "Gone"] }] }] }] })",
     {"test.json: object \"Named/Extra\", component \"Probe\", field \"points[1]\": no object at path \"Gone\""}},
    {"override target", R"({ "templates": { "T": { "name": "T" } },
       "objects": [{ "template": "T", "set": { "Probe": { "count": 1 } } }] })",
     {"has no Probe component"}},
    {"slash in name", R"({ "objects": [{ "name": "A/B" }] })", {"contains '/'"}},
    {"includes from memory", R"({ "templateFiles": ["x.json"], "objects": [] })", {"templateFiles"}},
    {"calls not a list", R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe", "onPoke": "Ping" }] }] })",
     {"field \"onPoke\"", "a list of calls"}},
    {"call member", R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe",
       "onPoke": [{ "object": "A", "component": "Other", "method": "Ping", "args": [] }] }] }] })",
     {"field \"onPoke[0]\"", "unknown member \"args\""}},
    {"call without method", R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe",
       "onPoke": [{ "object": "A", "component": "Other" }] }] }] })",
     {"field \"onPoke[0].method\"", "a string"}},
    {"call type", R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe",
       "onPoke": [{ "object": "A", "component": "Nope", "method": "Ping" }] }] }] })",
     {"field \"onPoke[0]\"", "unknown component type \"Nope\""}},
    {"call method", R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe",
       "onPoke": [{ "object": "A", "component": "Other", "method": "Pong" }] }] }] })",
     {"Other has no method \"Pong\"", "it has Ping"}},
    {"call method of a type with none", R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe",
       "onPoke": [{ "object": "A", "component": "Probe", "method": "Ping" }] }] }] })",
     {"Probe has no method \"Ping\"", "it has none"}},
    {"call object", R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe",
       "onPoke": [{ "object": "Gone", "component": "Other", "method": "Ping" }] }] }] })",
     {"field \"onPoke[0]\"", "no object \"Gone\""}},
    {"call component", R"({ "objects": [{ "name": "A", "components": [{ "type": "Probe",
       "onPoke": [{ "object": "A", "component": "Other", "method": "Ping" }] }] }] })",
     {"field \"onPoke[0]\"", "the object \"A\" has no Other component"}},
};

// Runs the test once per row, each with a fresh scene and registry, so one bad file cannot affect
// the next.
INSTANTIATE_TEST_SUITE_P(BadFiles, SceneFileErrorTest, ::testing::ValuesIn(kBadFiles));

// Deep input is refused while parsing, so neither the reader nor the tree's teardown
// recurses a million times; a scene within the limit still loads.
TEST_F(SceneFileTest, RefusesNestingDeeperThanTheLimitWhereverItIs) {
  // The brackets are never closed, which does not matter: the limit must stop the parser long
  // before the end of the text.
  std::string children = R"({ "objects": [)";
  for (int i = 0; i < 1'000'000; ++i) children += R"({ "name": "A", "children": [)";
  // The second text hides its depth under an unknown key of a template that is not used. The depth
  // must therefore be checked while parsing, before keys are looked at.
  const std::string arrays = R"({ "objects": [], "templates": { "T": { "name": "T", "x": )" + std::string(1'000'000, '[');
  for (const std::string& text : {children, arrays}) {
    try {
      Load(text);
      ADD_FAILURE() << "a deep file loaded";
    } catch (const SceneLoadError& e) {
      EXPECT_THAT(e.what(), HasSubstr("test.json:1:"));
      EXPECT_THAT(e.what(), HasSubstr("JSON nested deeper than 256 levels"));
    }
    EXPECT_EQ(scene.rootCount(), 0u);
  }

  std::string within = R"({ "objects": [)";
  // The first round opens an object in the "objects" list, and each later one opens a child list
  // with one object in it.
  for (int i = 0; i < 60; ++i) within += i ? R"(, "children": [{ "name": "A")" : R"({ "name": "A")";
  // Each round closes an object and the list around it, the last of which is "objects" itself.
  // That is 60 nested objects, within the limit of 64, and 121 JSON levels, within 256.
  for (int i = 0; i < 60; ++i) within += "}]";
  within += "}";
  Load(within);
  // Just the outermost object is a root; the other 59 hang below it.
  EXPECT_EQ(scene.rootCount(), 1u);
}

TEST(ComponentRegistryTest, RefusesRegistrationsAFileCouldNotUse) {
  ComponentRegistry registry;
  // "type" is the key that names the component in a file, so a field of that name could never be
  // given a value.
  EXPECT_THROW(registry.Add<Probe>().Field("type", &Probe::count), std::logic_error);
  // A second registry that knows no struct. The first already holds Probe, so it could not be used
  // for the next check.
  ComponentRegistry other;
  // Level is not registered as a struct, so a list of it has no codec.
  EXPECT_THROW(other.Add<Probe>().Field("levels", &Probe::levels), std::logic_error);
  // The line above failed at the field, but Probe itself had been added by then. One type cannot
  // be registered again under another name.
  EXPECT_THROW(other.Add<Probe>("Again"), std::logic_error);
}

}  // namespace
}  // namespace shelter
