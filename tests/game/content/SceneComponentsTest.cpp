// The engine's components as scene files name them: every field kind read from a tiny
// file, named materials and clips shared, defaults that read back, and a clear error for
// each kind of bad value the new codecs can meet.
#include "app/Registration.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/hero/MovementMechanic.h"
#include "game/persistence/SceneSaveHandler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

namespace shelter {
namespace {

using ::testing::HasSubstr;

// Objects holding game components stay inactive: they need the scene's container to wake.
// No registered component holds a curve of its own yet; this one carries the codec's cases.
class CurveProbe : public Component {
 public:
  // Public and held by value, so the fixture can register it by member pointer and tests can read
  // it straight off the component.
  AnimationCurve curve;
};

// A fresh app, scene and registry for each test. Load turns JSON text into live objects, At
// fetches a component by path for checking, and LoadError turns a failed load into its message.
class SceneComponentsTest : public ::testing::Test {
 protected:
  SceneComponentsTest() : scene(app) {
    // Must run before any Load, because the parser is handed this registry to look up the type
    // names in the text.
    app::RegisterComponents(registry);
    // The probe is added by hand because it exists only here. Files then name it "CurveProbe", and
    // its one field is read from the key "curve".
    registry.Add<CurveProbe>().Field("curve", &CurveProbe::curve);
  }

  // Takes a comma-separated run of objects without the enclosing brackets. It must not be empty,
  // since the comma after the Library object would then leave invalid JSON. Errors from parsing or
  // building pass through to the caller. It may be called again in one test, as the round-trip
  // test does.
  void Load(const std::string& objects, const std::string& templates = "{}") {
    // The Library object goes first in each load, so any test can refer to "Wood" and "Bob" by
    // name. Bob gives no length on purpose: its last key is at 0.5, and a test expects the length
    // to be taken from that.
    const std::string text = R"({ "templates": )" + templates + R"(, "objects": [
      { "name": "Library", "components": [
        { "type": "MaterialLibrary", "materials": [{ "name": "Wood", "color": "#8a5a2b" }] },
        { "type": "ClipLibrary", "clips": [{ "name": "Bob", "wrapMode": "Loop",
            "tracks": [{ "path": "Body", "position": [[0, 0, 1, 0], [0.5, 0, 1.2, 0]] }] }] }
      ] },
      )" + objects + "] }";
    // The parsed file is kept in a member because templates are looked up in it after the build.
    // If Parse throws, the earlier file stays in place.
    file = SceneFile::Parse(registry, text, "test.json");
    file->Build(scene);
  }

  // Gives the error text of a load that should fail, or an empty string if it succeeded. Only
  // SceneLoadError is caught, so a bad value that raises any other exception type fails the test
  // instead of passing as a proper message.
  std::string LoadError(const std::string& objects) {
    try {
      // Parse and Build both run inside the try, so it doesn't matter which of the two notices the
      // bad value.
      Load(objects);
    } catch (const SceneLoadError& e) {
      // The text is copied into the returned string before the exception object is destroyed.
      return e.what();
    }
    return {};
  }

  // Looks up an object by its slash-separated path, such as "Body/Foot", and returns its component
  // by reference. It throws when either is missing, because gtest's ASSERT macros can't be used in
  // a function that returns a value. The exception ends the test with the path in the message,
  // where a null would crash it.
  template <class T>
  T& At(const char* path) {
    GameObject* o = scene.Find(path);
    if (!o) throw std::runtime_error(std::string("no object ") + path);
    T* c = o->GetComponent<T>();
    if (!c) throw std::runtime_error(std::string("no component on ") + path);
    return *c;
  }

  // Declared before the scene because the scene is constructed from it. Members are destroyed in
  // reverse order, so the app also outlives the scene.
  Application app;
  Scene scene;
  ComponentRegistry registry;
  // Declared last, so it is released before the registry and the scene.
  std::unique_ptr<SceneFile> file;
};

// True when each component differs by less than 0.0001. Rotated vectors need this: turning by 90
// degrees in floats can leave a tiny remainder where the exact answer is 0.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

// One load holds all the objects, and the checks then go through them in file order. Fields with
// two spellings appear in both: a mesh as an object and as a bare kind, materials and clips by
// name and written in place.
TEST_F(SceneComponentsTest, ReadsEveryKindOfEngineField) {
  Load(R"(
    { "name": "Crate", "components": [
      { "type": "MeshRenderer", "mesh": { "kind": "Capsule", "radius": 0.3, "height": 1.2 }, "castShadows": false,
        "materials": ["Wood", { "name": "Glow", "color": "#ff0000", "dirtColor": [0, 1, 0], "dirtAmount": 0.5,
                                "emissionColor": "#112233", "emission": true, "transparent": true,
                                "floats": { "_Glossiness": 0.25 } }] },
      { "type": "Outline", "width": 2, "color": "#00ff00" } ] },
    { "name": "Lid", "components": [{ "type": "MeshRenderer", "mesh": "Plane", "materials": ["Wood"] }] },
    { "name": "Body", "active": false, "components": [
      { "type": "Rigidbody", "mass": 70, "constraints": ["FreezeRotationX", "FreezeRotationZ"] },
      { "type": "CapsuleCollider", "center": [0, 0.9, 0], "radius": 0.35, "height": 1.9 },
      { "type": "MovementMechanic", "movementAnimation": "Bob", "idleAnimation": null } ],
      "children": [{ "name": "Foot", "components": [{ "type": "BoxCollider", "isTrigger": true, "size": [1, 2, 3] }] }] },
    { "name": "Cam", "components": [{ "type": "Camera", "isMain": true, "fieldOfView": 50 },
                                    { "type": "CameraBrain", "blendTime": 1 }] },
    { "name": "Follow", "components": [{ "type": "VirtualCamera", "follow": "Body", "lookAt": "Body/Foot",
                                       "followOffset": [0, 9, -7], "priority": 20 }] },
    { "name": "Anim", "components": [{ "type": "AnimationPlayer", "clip": "Bob", "speed": 2,
      "clips": ["Bob", { "name": "Spin", "length": 2, "tracks": [{ "path": "", "rotation": [[0, 0, 0, 0], [1, 0, 90, 0]] }],
                         "floats": [{ "path": "Body", "property": "_DirtAmount", "keys": [[0, 1], [1, 0]] }] }] }] },
    { "name": "Fx", "components": [{ "type": "ParticleEffect", "looping": false, "shape": "Sphere",
      "simulationSpace": "World", "startColor": "#ffd23f", "bursts": [{ "time": 0.1, "count": 7 }] }] },
    { "name": "Curve", "components": [{ "type": "CurveProbe", "curve": { "interpolation": "Linear",
      "keys": [[0, 0], [1, 2, 0.5, 0.5]] } }] },
    { "name": "Save", "active": false, "components": [{ "type": "SceneSaveHandler", "guid": "fixed-guid" }] },
    { "name": "Canvas", "components": [{ "type": "Canvas", "sortingOrder": 3 }, { "type": "RectTransform" }],
      "children": [
        { "name": "Bar", "components": [
          { "type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "sizeDelta": [0, 40] },
          { "type": "Image", "imageType": "Filled", "fillMethod": "Radial360", "fillAmount": 0.25, "color": "#00000080" },
          { "type": "HorizontalLayoutGroup", "spacing": 4, "padding": { "left": 6, "top": 2 },
            "childAlignment": "MiddleCenter" },
          { "type": "ContentSizeFitter", "horizontalFit": "PreferredSize" } ] },
        { "name": "Text", "components": [{ "type": "RectTransform" },
          { "type": "Label", "text": "级别 1", "fontSize": 40, "alignment": "TopLeft" }] },
        { "name": "Ok", "components": [{ "type": "RectTransform" }, { "type": "Image" },
          { "type": "Button", "targetGraphic": "." }, { "type": "Toggle", "isOn": true }] } ] }
  )");

  auto& crate = At<MeshRenderer>("Crate");
  // Asserted rather than expected, because the next lines dereference the mesh.
  ASSERT_NE(crate.mesh, nullptr);
  EXPECT_EQ(crate.mesh->shape.kind, MeshKind::Capsule);
  EXPECT_FLOAT_EQ(crate.mesh->shape.radius, 0.3f);
  EXPECT_FALSE(crate.castShadows);
  // Stops the test here if an entry was dropped, since index 1 is read next. Index 0 is the named
  // "Wood" and index 1 the material written in place.
  ASSERT_EQ(crate.sharedMaterials().size(), 2u);
  const Material& glow = *crate.sharedMaterials()[1];
  EXPECT_EQ(glow.name(), "Glow");
  // A six-digit colour has no alpha, so it must come out fully opaque.
  EXPECT_EQ(glow.color(), Color(1.f, 0.f, 0.f, 1.f));
  // The array form has the same rule: [0, 1, 0] gets an alpha of 1.
  EXPECT_EQ(glow.GetColor(Material::kDirtColor), Color(0.f, 1.f, 0.f, 1.f));
  EXPECT_FLOAT_EQ(glow.GetFloat(Material::kDirtAmount), 0.5f);
  // Entries under "floats" are set by their own property name, with no dedicated field.
  EXPECT_FLOAT_EQ(glow.GetFloat("_Glossiness"), 0.25f);
  // The boolean "emission" in the file ends up as a keyword switched on in the material.
  EXPECT_TRUE(glow.IsKeywordEnabled(Material::kEmissionKeyword));
  EXPECT_TRUE(glow.transparent());
  // Named materials are one material, shared by every renderer that names them.
  EXPECT_EQ(crate.sharedMaterials()[0], At<MeshRenderer>("Lid").sharedMaterial());
  EXPECT_EQ(At<MeshRenderer>("Lid").mesh->shape.kind, MeshKind::Plane);
  EXPECT_FLOAT_EQ(At<Outline>("Crate").width, 2.f);

  const auto& body = At<Rigidbody>("Body");
  EXPECT_FLOAT_EQ(body.mass, 70.f);
  // The list of names becomes a bit mask. Comparing the whole value also proves that no other axis
  // was frozen along with X and Z.
  EXPECT_EQ(body.constraints, kFreezeRotationX | kFreezeRotationZ);
  EXPECT_FLOAT_EQ(At<CapsuleCollider>("Body").height, 1.9f);
  EXPECT_TRUE(Near(At<CapsuleCollider>("Body").center, {0.f, 0.9f, 0.f}));
  EXPECT_TRUE(At<BoxCollider>("Body/Foot").isTrigger);
  EXPECT_TRUE(Near(At<BoxCollider>("Body/Foot").size, {1.f, 2.f, 3.f}));

  EXPECT_TRUE(At<Camera>("Cam").isMain);
  EXPECT_FLOAT_EQ(At<CameraBrain>("Cam").blendTime, 1.f);
  const auto& follow = At<VirtualCamera>("Follow");
  // Compares addresses: the path in the file must resolve to the very Transform built in this
  // scene. Body is inactive, so this also relies on Find returning inactive objects.
  EXPECT_EQ(follow.follow, &scene.Find("Body")->transform());
  EXPECT_EQ(follow.lookAt, &scene.Find("Body/Foot")->transform());
  EXPECT_EQ(follow.priority, 20);

  const auto& player = At<AnimationPlayer>("Anim");
  ASSERT_EQ(player.clips.size(), 2u);
  // "Bob" is named once in "clip" and once in "clips", and both must yield the same pointer, not
  // two equal clips.
  EXPECT_EQ(player.clip, player.clips[0]);
  // The sharing also holds across objects and component types, here a player and a mechanic.
  EXPECT_EQ(player.clip, At<game::MovementMechanic>("Body").movementAnimation);
  EXPECT_EQ(player.clip->wrapMode, WrapMode::Loop);
  // Derived, not read: Bob's keys are at 0 and 0.5, so the clip lasts 0.5.
  EXPECT_FLOAT_EQ(player.clip->length, 0.5f);
  const AnimationClip& spin = *player.clips[1];
  // A stated length may exceed the last key. Spin's keys end at 1, yet it keeps its 2.
  EXPECT_FLOAT_EQ(spin.length, 2.f);
  ASSERT_EQ(spin.transformTracks.size(), 1u);
  EXPECT_EQ(spin.transformTracks[0].path, "");
  // The key [1, 0, 90, 0] is a time followed by angles in degrees about x, y and z. At time 1 the
  // sample is thus a quarter turn about y, which takes +z (0, 0, 1) to +x (1, 0, 0). Angles read
  // as radians or a turn in the opposite sense would fail the next check.
  const glm::quat quarter = SampleTrack(spin.transformTracks[0].rotation, 1.f);
  EXPECT_TRUE(Near(quarter * glm::vec3(0.f, 0.f, 1.f), {1.f, 0.f, 0.f}));
  ASSERT_EQ(spin.floatTracks.size(), 1u);
  // The keys go from 1 at time 0 to 0 at time 1, so the midpoint is 0.5.
  EXPECT_FLOAT_EQ(SampleTrack(spin.floatTracks[0].keys, 0.5f), 0.5f);

  const auto& fx = At<ParticleEffect>("Fx");
  EXPECT_EQ(fx.shape, ParticleShape::Sphere);
  EXPECT_EQ(fx.simulationSpace, SimulationSpace::World);
  ASSERT_EQ(fx.bursts.size(), 1u);
  EXPECT_EQ(fx.bursts[0].count, 7);

  const AnimationCurve& curve = At<CurveProbe>("Curve").curve;
  EXPECT_EQ(curve.interpolation, CurveInterpolation::Linear);
  // Linear between (0, 0) and (1, 2) gives 0 + 2 * 0.5 = 1. The two extra numbers on the second
  // key must not bend the result in this mode.
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1.f);
  EXPECT_EQ(At<game::SceneSaveHandler>("Save").guid, "fixed-guid");

  const auto& bar = At<Image>("Canvas/Bar");
  EXPECT_EQ(bar.type, ImageType::Filled);
  EXPECT_EQ(bar.fillMethod, FillMethod::Radial360);
  EXPECT_FLOAT_EQ(At<HorizontalLayoutGroup>("Canvas/Bar").padding.left, 6.f);
  EXPECT_EQ(At<HorizontalLayoutGroup>("Canvas/Bar").childAlignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(At<ContentSizeFitter>("Canvas/Bar").horizontalFit, FitMode::PreferredSize);
  // The two-component anchor is widened with a z of 0 so that Near can compare it.
  EXPECT_TRUE(Near(glm::vec3(At<RectTransform>("Canvas/Bar").anchorMin, 0.f), {0.f, 1.f, 0.f}));
  // Non-ASCII text must survive parsing byte for byte.
  EXPECT_EQ(At<Label>("Canvas/Text").text, "级别 1");
  EXPECT_EQ(At<Label>("Canvas/Text").alignment, TextAlignment::TopLeft);
  // The path "." means the object that holds the button, so the target is the Image beside it.
  EXPECT_EQ(At<Button>("Canvas/Ok").targetGraphic.Get(), scene.Find("Canvas/Ok")->GetComponent<Image>());
  EXPECT_TRUE(At<Toggle>("Canvas/Ok").isOn);
}

// Two instances of one template must point at the same material, mesh and clip, not at copies of
// their own.
TEST_F(SceneComponentsTest, TemplateCopiesShareNamedMaterialsAndClips) {
  // The template is written ahead of the Library object in the text, yet its "Wood" and "Bob" must
  // still resolve. Pool is there to parent the copies and to keep the object list from being
  // empty.
  Load(R"({ "name": "Pool" })", R"({ "Crate": { "name": "Crate", "components": [
      { "type": "MeshRenderer", "mesh": "Box", "materials": ["Wood"] },
      { "type": "AnimationPlayer", "clip": "Bob" } ] } })");
  const Prefab* crate = file->FindTemplate("Crate");
  ASSERT_NE(crate, nullptr);
  GameObject& a = scene.Instantiate(*crate, scene.Find("Pool"));
  GameObject& b = scene.Instantiate(*crate, scene.Find("Pool"));
  EXPECT_EQ(a.GetComponent<MeshRenderer>()->sharedMaterial(), b.GetComponent<MeshRenderer>()->sharedMaterial());
  EXPECT_EQ(a.GetComponent<MeshRenderer>()->mesh, b.GetComponent<MeshRenderer>()->mesh);
  EXPECT_EQ(a.GetComponent<AnimationPlayer>()->clip, b.GetComponent<AnimationPlayer>()->clip);
  // Two null pointers would also compare equal above, so this rules that out before the name is
  // read.
  ASSERT_NE(a.GetComponent<AnimationPlayer>()->clip, nullptr);
  EXPECT_EQ(a.GetComponent<AnimationPlayer>()->clip->name, "Bob");
}

// Writes the defaults of each listed type as JSON, then loads them all as one scene. A default
// that its own reader would reject, such as a value out of range, shows up as a load error.
TEST_F(SceneComponentsTest, DefaultsOfEveryEngineTypeReadBack) {
  // Each name also serves as the object's name below, which is why At<Label>("Label") finds its
  // component. A newly registered type has to be added here by hand to be covered.
  const char* types[] = {"MaterialLibrary", "MeshRenderer", "Outline", "ClipLibrary", "AnimationPlayer",
                         "Camera", "CameraBrain", "VirtualCamera", "Rigidbody", "BoxCollider",
                         "SphereCollider", "CapsuleCollider", "ParticleEffect", "Canvas", "RectTransform",
                         "UIGroup", "Image", "Label", "Button", "Toggle", "Slider", "HorizontalLayoutGroup",
                         "ContentSizeFitter", "SceneSaveHandler", "CurveProbe"};
  std::string objects;
  for (const char* type : types) {
    const ComponentTypeInfo* info = registry.Find(type);
    ASSERT_NE(info, nullptr) << type;
    // A copy of the defaults, which lack the "type" key the loader needs to pick the component.
    nlohmann::json component = info->Defaults();
    component["type"] = type;
    if (!objects.empty()) objects += ",";
    // Inactive: game components need the scene's container to wake.
    objects += nlohmann::json{{"name", type}, {"active", false}, {"components", {component}}}.dump();
  }
  // The checks below read from the built scene, so there is no point in going on after a failed
  // load.
  ASSERT_NO_THROW(Load(objects));
  // No constraints are written as an empty list, the same form the reader accepts, not as the
  // number 0.
  EXPECT_EQ(registry.Find("Rigidbody")->Defaults()["constraints"], nlohmann::json::array());
  EXPECT_EQ(registry.Find("Camera")->Defaults()["fieldOfView"], 60.f);
  EXPECT_EQ(registry.Find("Image")->Defaults()["imageType"], "Simple");
  EXPECT_EQ(registry.Find("VirtualCamera")->Defaults()["followOffset"], nlohmann::json({0.f, 0.f, -10.f}));
  EXPECT_EQ(At<Label>("Label").fontSize, 36.f);
  EXPECT_FALSE(At<Label>("Label").raycastTarget);
}

// Goes from file to component to JSON, then through a second load to JSON again, and compares the
// two written forms.
TEST_F(SceneComponentsTest, ClipsAndMaterialsWrittenOutReadBackTheSame) {
  // The clip uses all three transform tracks and a float track. Its last key is at 2 while the
  // length is 3, so a length recomputed from the keys on the way would be noticed.
  Load(R"({ "name": "Anim", "components": [{ "type": "AnimationPlayer",
    "clip": { "name": "Wave", "wrapMode": "ClampForever", "length": 3,
              "tracks": [{ "path": "Arm", "position": [[0, 0, 1, 0]], "rotation": [[0.5, 30, 0, 0]], "scale": [[1, 2, 2, 2]] }],
              "floats": [{ "path": "", "property": "_Alpha", "keys": [[0, 1], [2, 0]] }] } },
    { "type": "MeshRenderer", "materials": [{ "color": "#336699", "emission": true, "dirtAmount": 0.75 }] }] })");
  // Taken from the registry by component and field name, so the test writes with the codec
  // registered for that field.
  const FieldCodec& clipCodec = *registry.Find("AnimationPlayer")->fields.Find("clip")->codec;
  const FieldCodec& materialsCodec = *registry.Find("MeshRenderer")->fields.Find("materials")->codec;
  const auto& player = At<AnimationPlayer>("Anim");
  const auto& renderer = At<MeshRenderer>("Anim");
  const nlohmann::json clip = clipCodec.Write(&player.clip);
  // The codec takes an address, so the materials are gathered into a local vector for it to point
  // at. The entries are shared pointers, so no material is duplicated.
  const auto materials = std::vector<std::shared_ptr<Material>>(renderer.sharedMaterials().begin(),
                                                                renderer.sharedMaterials().end());
  const nlohmann::json written = materialsCodec.Write(&materials);

  // The second object has a new name, so the lookups below can't find the first one by mistake.
  Load(nlohmann::json({{"name", "Again"},
                       {"components", {{{"type", "AnimationPlayer"}, {"clip", clip}},
                                       {{"type", "MeshRenderer"}, {"materials", written}}}}})
           .dump());
  const auto& again = At<AnimationPlayer>("Again");
  // Equal JSON can't reveal something the writer leaves out both times. The checks on wrap mode
  // and length therefore compare with the values in the first text.
  EXPECT_EQ(clipCodec.Write(&again.clip), clip);
  EXPECT_EQ(again.clip->wrapMode, WrapMode::ClampForever);
  EXPECT_FLOAT_EQ(again.clip->length, 3.f);
  const auto& renderedAgain = At<MeshRenderer>("Again");
  const auto materialsAgain = std::vector<std::shared_ptr<Material>>(renderedAgain.sharedMaterials().begin(),
                                                                     renderedAgain.sharedMaterials().end());
  EXPECT_EQ(materialsCodec.Write(&materialsAgain), written);
  // Likewise checked against the original number, not only against the written form.
  EXPECT_FLOAT_EQ(materialsAgain[0]->GetFloat(Material::kDirtAmount), 0.75f);
}

// One row of the error table: a component that must fail to load, and what its message has to say.
struct BadValue {
  // Shown only in failure output, to tell which row broke.
  const char* what;
  const char* component;  // one component of an object named "Thing"
  // Pieces of text that must all appear in the message, in any order. Matching pieces leaves the
  // rest of the wording free to change.
  std::vector<const char*> mentions;
};

// Adds the table row to the ordinary fixture, so error cases get the same registry and Library as
// the other tests.
class SceneComponentsErrorTest : public SceneComponentsTest, public ::testing::WithParamInterface<BadValue> {};

// Runs once per row, each time with a new fixture and so an empty scene.
TEST_P(SceneComponentsErrorTest, NamesTheFieldAndWhatWasExpected) {
  const BadValue& bad = GetParam();
  const std::string message = LoadError(std::string(R"({ "name": "Thing", "components": [)") + bad.component + "] }");
  // An empty message means the bad value was accepted. Stopping here gives that one clear report
  // instead of a failure for each missing piece.
  ASSERT_FALSE(message.empty()) << bad.what << ": loaded without an error";
  // The file name that Load passes to Parse, so the message tells which scene is at fault.
  EXPECT_THAT(message, HasSubstr("test.json")) << bad.what;
  EXPECT_THAT(message, HasSubstr("object \"Thing\"")) << bad.what;
  for (const char* m : bad.mentions) EXPECT_THAT(message, HasSubstr(m)) << bad.what << ": " << message;
  // A failed load must leave nothing behind. Even the valid Library object, which comes first in
  // the list, may not remain in the scene.
  EXPECT_EQ(scene.rootCount(), 0u) << bad.what;
}

// Places are written as a path with dots for members and zero-based indices for lists, as in
// "clip.tracks[0].position[0]". In "curve order" the times run 1 then 0.5, so the second key is
// blamed as "curve[1]". In "clip length" a key at time 1 doesn't fit a length of 0.5, so the
// message asks for at least 1. A wrong constraint name must be answered with a valid one.
const BadValue kBadValues[] = {
    {"mesh kind", R"({ "type": "MeshRenderer", "mesh": "Teapot" })", {"\"MeshRenderer\"", "field \"mesh\"", "Teapot"}},
    {"mesh without kind", R"({ "type": "MeshRenderer", "mesh": { "radius": 1 } })", {"needs a \"kind\""}},
    {"mesh member", R"({ "type": "MeshRenderer", "mesh": { "kind": "Box", "width": 1 } })", {"no member \"width\""}},
    {"mesh size", R"({ "type": "MeshRenderer", "mesh": { "kind": "Sphere", "radius": -1 } })", {"radius and height above 0"}},
    {"mesh size type", R"({ "type": "MeshRenderer", "mesh": { "kind": "Box", "size": 2 } })", {"field \"mesh.size\"", "3 numbers"}},
    {"material value", R"({ "type": "MeshRenderer", "materials": [7] })", {"field \"materials[0]\"", "a material"}},
    {"material member", R"({ "type": "MeshRenderer", "materials": [{ "colour": "#fff" }] })", {"no member \"colour\""}},
    {"material colour", R"({ "type": "MeshRenderer", "materials": [{ "color": "red" }] })", {"materials[0].color", "a colour"}},
    {"material range", R"({ "type": "MeshRenderer", "materials": [{ "dirtAmount": 2 }] })", {"dirtAmount", "from 0 to 1"}},
    {"material name", R"({ "type": "MeshRenderer", "materials": ["Marble"] })", {"no material named \"Marble\""}},
    {"clip name", R"({ "type": "AnimationPlayer", "clip": "Dance" })", {"field \"clip\"", "no animation clip named \"Dance\""}},
    {"clip value", R"({ "type": "AnimationPlayer", "clips": [true] })", {"field \"clips[0]\"", "an animation clip"}},
    {"clip member", R"({ "type": "AnimationPlayer", "clip": { "loop": true } })", {"no member \"loop\""}},
    {"clip wrap", R"({ "type": "AnimationPlayer", "clip": { "wrapMode": "Forever" } })", {"clip.wrapMode", "Forever"}},
    {"clip key", R"({ "type": "AnimationPlayer", "clip": { "tracks": [{ "position": [[0, 1, 2]] }] } })",
     {"clip.tracks[0].position[0]", "[time, x, y, z]"}},
    {"clip time", R"({ "type": "AnimationPlayer", "clip": { "tracks": [{ "scale": [[-1, 1, 1, 1]] }] } })", {"time of 0 or more"}},
    {"clip length", R"({ "type": "AnimationPlayer", "clip": { "length": 0.5, "tracks": [{ "position": [[1, 0, 0, 0]] }] } })",
     {"clip.length", "at least 1"}},
    {"float track", R"({ "type": "AnimationPlayer", "clip": { "floats": [{ "path": "", "keys": [] }] } })", {"\"property\""}},
    {"curve order", R"({ "type": "CurveProbe", "curve": [[1, 0], [0.5, 1]] })", {"field \"curve[1]\"", "increasing time"}},
    {"curve key", R"({ "type": "CurveProbe", "curve": { "keys": [[0, 1, 2]] } })", {"curve.keys[0]", "[time, value"}},
    {"curve mode", R"({ "type": "CurveProbe", "curve": { "keys": [], "interpolation": "Cubic" } })", {"Cubic"}},
    {"constraint", R"({ "type": "Rigidbody", "constraints": ["FreezeRotationW"] })", {"constraints[0]", "FreezeRotationX"}},
    {"constraints list", R"({ "type": "Rigidbody", "constraints": 8 })", {"field \"constraints\"", "a list of constraint names"}},
    {"camera target", R"({ "type": "VirtualCamera", "follow": "Nowhere" })", {"field \"follow\"", "Nowhere"}},
    {"particle shape", R"({ "type": "ParticleEffect", "shape": "Torus" })", {"field \"shape\"", "Torus"}},
    {"label alignment", R"({ "type": "Label", "alignment": "Middle" })", {"field \"alignment\"", "Middle"}},
    {"ui padding", R"({ "type": "HorizontalLayoutGroup", "padding": { "inner": 1 } })", {"padding", "inner"}},
};
// Makes a separate test of each row, so one failing row doesn't hide the others. New rows in the
// table are picked up without a change here.
INSTANTIATE_TEST_SUITE_P(BadValues, SceneComponentsErrorTest, ::testing::ValuesIn(kBadValues));

}  // namespace
}  // namespace shelter
