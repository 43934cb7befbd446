/*
 * Checks mesh renderers inside a live scene: which material they draw with, when they stand in the
 * scene's RenderWorld list, and how bounds and outlines follow the hierarchy. Renderers begin with
 * a shared material, and the first call to material() swaps in a private copy, so much of the
 * testing is about who sees a later change. Listing follows enabling, activation and destruction,
 * and the last of these takes effect once scene.Frame has run. The final test builds a whole model
 * from parts and measures it.
 */
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Outline.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderWorld.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneFile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace shelter {
namespace {

// Log lines carry the offending values; tests match the stable part.
bool Logged(const LogCapture& log, LogLevel level, std::string_view part) {
  // Stops at the first line that has both the level and the text, so other lines logged meanwhile
  // do no harm.
  for (const LogLine& line : log.Lines())
    if (line.level == level && line.text.find(part) != std::string::npos) return true;
  return false;
}

// Each test gets its own application, scene and shared material, so a list or colour changed by
// one test cannot reach the next.
class RenderTest : public ::testing::Test {
 protected:
  // The renderers made here all point to the one shared material, which is what lets a test tell a
  // private copy from the common one.
  MeshRenderer& MakeRenderer(const char* name, GameObject* parent = nullptr) {
    GameObject& o = scene.CreateObject(name, parent);
    return o.AddComponent<MeshRenderer>(Mesh::Box(), shared);
  }
  // Compares addresses, so it asks for this very renderer and not for one that looks the same.
  bool Listed(const MeshRenderer& r) {
    const auto list = scene.System<RenderWorld>().renderers();
    return std::find(list.begin(), list.end(), &r) != list.end();
  }

  Application app;
  // The scene is built from the application, so it has to be declared after it; it is also
  // destroyed first.
  Scene scene{app};
  std::shared_ptr<Material> shared = std::make_shared<Material>("Dirt");
};

// A large shelter holds many copies of each template: they share its inline materials as
// they would a named one, and a copy that changes its material gets its own first.
TEST_F(RenderTest, CopiesOfATemplateShareItsInlineMaterialUntilOneChangesIt) {
  // The registry must know the render components before the text is parsed, as the components are
  // named there by type.
  ComponentRegistry registry;
  RegisterRenderComponents(registry);
  constexpr const char* kStain = R"({ "type": "MeshRenderer", "mesh": "Box",
                                      "materials": [{ "name": "Dirt.Stain", "color": "#4a3a22c8" }] })";
  // A and B come from the template, while C repeats the same component text in an object of its
  // own. That separates sharing by origin from sharing by equal content.
  const auto file = SceneFile::Parse(registry, std::string(R"({ "templates": { "Stain": { "name": "Stain", "components": [)") +
                                                   kStain + R"(] } }, "objects": [{ "template": "Stain", "name": "A" },
        { "template": "Stain", "name": "B" }, { "name": "C", "components": [)" + kStain + "] }] }",
                                     "test.json");
  file->Build(scene);
  MeshRenderer* a = scene.Find("A")->GetComponent<MeshRenderer>();
  MeshRenderer* b = scene.Find("B")->GetComponent<MeshRenderer>();
  MeshRenderer* c = scene.Find("C")->GetComponent<MeshRenderer>();
  ASSERT_TRUE(a && b && c);
  ASSERT_TRUE(a->sharedMaterial());
  EXPECT_EQ(a->sharedMaterial(), b->sharedMaterial());
  // The same text written elsewhere is a material of its own.
  EXPECT_NE(c->sharedMaterial(), a->sharedMaterial());
  // C's material is another object with the same values, so the difference above is one of
  // identity alone.
  EXPECT_EQ(c->sharedMaterial()->GetColor(Material::kColor), a->sharedMaterial()->GetColor(Material::kColor));
  // A copy made at run time shares it too.
  GameObject& d = scene.Instantiate(*file->FindTemplate("Stain"));
  EXPECT_EQ(d.GetComponent<MeshRenderer>()->sharedMaterial(), b->sharedMaterial());

  // A is given its own copy by material() before the write lands, so the 0.5 stays with A while B
  // still reads the default 0.
  a->material()->SetFloat(Material::kTransparency, 0.5f);
  EXPECT_NE(a->sharedMaterial(), b->sharedMaterial());
  EXPECT_EQ(a->sharedMaterial()->GetFloat(Material::kTransparency), 0.5f);
  EXPECT_EQ(b->sharedMaterial()->GetFloat(Material::kTransparency), 0.f);
}

TEST_F(RenderTest, MaterialIsAPrivateCopyMadeOnFirstUse) {
  MeshRenderer& a = MakeRenderer("a");
  MeshRenderer& b = MakeRenderer("b");
  const int dirt = Material::PropertyToID(Material::kDirtAmount);

  EXPECT_EQ(a.sharedMaterial(), shared);
  EXPECT_FALSE(a.hasOwnMaterial());
  // This call makes the copy; the checks before it show that reading sharedMaterial() does not.
  const auto own = a.material();
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, shared);
  EXPECT_EQ(a.material(), own);  // made once
  // Once the copy exists, sharedMaterial() returns it as well, so both calls agree on what is
  // drawn.
  EXPECT_EQ(a.sharedMaterial(), own);
  EXPECT_TRUE(a.hasOwnMaterial());
  EXPECT_EQ(own->name(), "Dirt (Instance)");

  own->SetFloat(dirt, 0.5f);
  EXPECT_FLOAT_EQ(shared->GetFloat(dirt), 0.f);
  EXPECT_EQ(b.sharedMaterial(), shared);

  // Changing the shared material afterwards reaches renderers without a copy only.
  shared->SetColor(Color::Red());
  EXPECT_EQ(b.sharedMaterial()->color(), Color::Red());
  // The copy was taken while the shared colour was still white, and it does not look back at its
  // source.
  EXPECT_EQ(a.sharedMaterial()->color(), Color::White());
}

TEST_F(RenderTest, SettingASharedMaterialDropsThePrivateCopy) {
  MeshRenderer& r = MakeRenderer("r");
  // Holding the pointer keeps the first copy alive, so the second cannot be given the same address
  // and pass for it by chance.
  const auto first = r.material();
  auto ghost = std::make_shared<Material>("Ghost");
  r.SetSharedMaterial(ghost);
  EXPECT_FALSE(r.hasOwnMaterial());
  EXPECT_EQ(r.sharedMaterial(), ghost);
  const auto second = r.material();
  EXPECT_NE(second, first);
  EXPECT_NE(second, ghost);
  // The new copy is made from "Ghost", the material set last, and not from the dropped copy.
  EXPECT_EQ(second->name(), "Ghost (Instance)");
}

TEST_F(RenderTest, MaterialWithoutAnyIsLoggedNotMade) {
  GameObject& o = scene.CreateObject("bare");
  // Added with a mesh but no material, so there is nothing to copy from and nothing to draw with.
  auto& r = o.AddComponent<MeshRenderer>(Mesh::Box());
  LogCapture log;
  EXPECT_EQ(r.material(), nullptr);
  EXPECT_TRUE(Logged(log, LogLevel::Error, "MeshRenderer on 'bare': no material to copy"));
  EXPECT_FALSE(r.visible());
  EXPECT_EQ(r.sharedMaterial(), nullptr);
}

TEST_F(RenderTest, RenderListFollowsEnableActivateAndDestroy) {
  MeshRenderer& r = MakeRenderer("r");
  EXPECT_TRUE(Listed(r));
  EXPECT_TRUE(r.visible());

  r.SetEnabled(false);
  EXPECT_FALSE(Listed(r));
  EXPECT_FALSE(r.visible());
  r.SetEnabled(true);
  EXPECT_TRUE(Listed(r));

  r.gameObject().SetActive(false);
  EXPECT_FALSE(Listed(r));
  r.gameObject().SetActive(true);
  EXPECT_TRUE(Listed(r));

  // Destroy just marks the object. The renderer stays listed until the frame ends, so code running
  // in that frame can still use it.
  scene.Destroy(r.gameObject());
  EXPECT_TRUE(Listed(r));  // destroys are deferred to the end of the frame
  scene.Frame(0.016f);
  EXPECT_TRUE(scene.System<RenderWorld>().renderers().empty());
}

TEST_F(RenderTest, RenderListSkipsInactiveObjectsAndDestroyedComponents) {
  GameObject& hidden = scene.CreateObject("hidden");
  hidden.SetActive(false);
  // Created under a parent that is already inactive, so it must not be listed even for a moment
  // before the parent is activated.
  MeshRenderer& inside = MakeRenderer("inside", &hidden);
  MeshRenderer& other = MakeRenderer("other");
  // Fetched now because the renderer is gone after the frame below, while its object lives on.
  GameObject& otherObject = other.gameObject();
  EXPECT_FALSE(Listed(inside));
  EXPECT_TRUE(Listed(other));
  hidden.SetActive(true);
  EXPECT_TRUE(Listed(inside));

  // Destroys the component alone, unlike the test above, which destroys the whole object.
  scene.Destroy(other);
  scene.Frame(0.016f);
  ASSERT_EQ(scene.System<RenderWorld>().renderers().size(), 1u);
  EXPECT_EQ(scene.System<RenderWorld>().renderers()[0], &inside);
  EXPECT_EQ(otherObject.GetComponent<MeshRenderer>(), nullptr);
}

TEST_F(RenderTest, FlagsOfTheObjectAreReadThroughTheRenderer) {
  MeshRenderer& r = MakeRenderer("r");
  EXPECT_FALSE(r.isStatic());
  EXPECT_FALSE(r.hideInListing());
  // Set on the object after the renderer was made: the renderer reads the flags when asked and
  // keeps no copy of them.
  r.gameObject().isStatic = true;
  r.gameObject().hideInListing = true;
  EXPECT_TRUE(r.isStatic());
  EXPECT_TRUE(r.hideInListing());
  EXPECT_TRUE(r.castShadows);
  EXPECT_TRUE(r.receiveShadows);
}

TEST_F(RenderTest, WorldBoundsFollowTheObjectAndItsParent) {
  GameObject& parent = scene.CreateObject("parent");
  MeshRenderer& r = MakeRenderer("child", &parent);
  r.transform().SetLocalScale({2, 2, 2});
  // The default box is 1 wide, so a local scale of 2 makes it 2 wide in the world.
  EXPECT_NEAR(r.worldBounds().size().x, 2.f, 1e-5f);
  parent.transform().SetPosition({5, 0, 0});
  EXPECT_NEAR(r.worldBounds().center().x, 5.f, 1e-5f);
  r.mesh = Mesh::Box({3, 1, 1});
  // The new mesh is 3 wide and the scale is still 2, giving 6 in the world. The local bounds leave
  // the scale out and stay at 3.
  EXPECT_NEAR(r.worldBounds().size().x, 6.f, 1e-5f);
  EXPECT_NEAR(r.localBounds().size().x, 3.f, 1e-5f);
}

TEST_F(RenderTest, OutlineAppliesToRenderersBelowWhileEnabled) {
  GameObject& junk = scene.CreateObject("junk");
  MeshRenderer& body = MakeRenderer("body", &junk);
  MeshRenderer& outside = MakeRenderer("outside");
  // The outline sits on the parent and has to be found by looking up from "body"; "outside" has no
  // such parent.
  auto& outline = junk.AddComponent<Outline>();
  outline.color = Color::Green();
  EXPECT_EQ(body.outline(), &outline);
  EXPECT_EQ(outside.outline(), nullptr);
  EXPECT_EQ(scene.System<RenderWorld>().outlines().size(), 1u);

  outline.SetEnabled(false);
  EXPECT_EQ(body.outline(), nullptr);
  EXPECT_TRUE(scene.System<RenderWorld>().outlines().empty());
  outline.SetEnabled(true);
  EXPECT_EQ(body.outline(), &outline);

  // The nearest enabled outline wins.
  auto& own = body.gameObject().AddComponent<Outline>();
  EXPECT_EQ(body.outline(), &own);
  own.SetEnabled(false);
  // With its own outline disabled, the search goes on to the parent's instead of ending with none.
  EXPECT_EQ(body.outline(), &outline);
}

TEST_F(RenderTest, OutlineWithBadWidthIsLoggedAndFixed) {
  GameObject& o = scene.CreateObject("o");
  // Kept inactive while the bad width is set, so that the check meets it on activation below and
  // not the default width.
  o.SetActive(false);
  auto& outline = o.AddComponent<Outline>();
  outline.width = -2.f;
  LogCapture log;
  o.SetActive(true);
  EXPECT_TRUE(Logged(log, LogLevel::Error, "Outline on 'o': width must be zero or more"));
  EXPECT_FLOAT_EQ(outline.width, 0.f);
}

TEST_F(RenderTest, ModelFromPartsBuildsOneRendererPerChild) {
  auto wood = std::make_shared<Material>("Wood");
  const std::vector<ModelPart> parts = {
      {.name = "Base", .shape = {.kind = MeshKind::Box, .size = {2, 1, 2}}, .material = wood},
      {.name = "Roof",
       .shape = {.kind = MeshKind::Cone, .radius = 1.5f, .height = 1.f},
       .color = Color::Red(),
       .position = {0, 1, 0},
       .castShadows = false},
  };
  const CodePrefab prefab = ModelPrefab("Kennel", parts);
  // The prefab is a recipe: Instantiate makes the parent and a child per part, and the model is
  // then moved as one.
  GameObject& kennel = scene.Instantiate(prefab);
  kennel.transform().SetPosition({10, 0, 0});

  ASSERT_EQ(kennel.childCount(), 2u);
  auto* base = kennel.Find("Base")->GetComponent<MeshRenderer>();
  auto* roof = kennel.Find("Roof")->GetComponent<MeshRenderer>();
  ASSERT_NE(base, nullptr);
  ASSERT_NE(roof, nullptr);
  EXPECT_EQ(base->sharedMaterial(), wood);
  EXPECT_EQ(roof->sharedMaterial()->color(), Color::Red());
  EXPECT_FALSE(roof->castShadows);
  // Meshes compare by their shape values, so a box built separately with the same size counts as
  // equal.
  EXPECT_EQ(base->mesh, Mesh::Box({2, 1, 2}));
  EXPECT_TRUE(Listed(*base));
  EXPECT_TRUE(Listed(*roof));

  // The box spans x -1 to 1 and y -0.5 to 0.5. The cone, radius 1.5 and raised by 1, spans x -1.5
  // to 1.5 and y 0.5 to 1.5. Together, moved by 10 along x, they give 8.5 to 11.5 and -0.5 to 1.5.
  const auto bounds = ModelBounds(kennel);
  ASSERT_TRUE(bounds.has_value());
  EXPECT_NEAR(bounds->min.x, 8.5f, 1e-5f);
  EXPECT_NEAR(bounds->max.x, 11.5f, 1e-5f);
  EXPECT_NEAR(bounds->min.y, -0.5f, 1e-5f);
  EXPECT_NEAR(bounds->max.y, 1.5f, 1e-5f);
  // No renderer means no bounds at all, not an empty box at the origin.
  EXPECT_FALSE(ModelBounds(scene.CreateObject("empty")).has_value());
}

}  // namespace
}  // namespace shelter
