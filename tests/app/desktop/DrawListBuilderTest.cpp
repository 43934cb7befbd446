/*
 * Checks how a scene's mesh renderers become the lists the desktop renderer draws. The first tests
 * call the builder's static steps alone: resolving a material into instance values, testing bounds
 * against the view, and picking and shaping a level of detail. The fixture tests then run Build
 * over a real scene and look at the opaque, transparent and outline lists, where each item pairs a
 * mesh with its instance data. Several tests build twice into the same lists and rely on the
 * second call replacing the first one's items.
 */
#include "app/desktop/DrawListBuilder.h"

#include "engine/core/Scene.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <map>

namespace shelter::app {
namespace {

// A fixed camera without a scene object. The translation puts the eye at z = -10 and the scale
// then flips Z, so the world origin lands at view z = -10, which is ten units in front of a GL
// camera.
struct Camera2 {
  // Looking down +Z from z = -10 through GL's right-handed view space, as Camera does.
  glm::mat4 view = glm::scale(glm::mat4(1.f), glm::vec3(1.f, 1.f, -1.f)) *
                   glm::translate(glm::mat4(1.f), glm::vec3(0.f, 0.f, 10.f));
  // The 60 degree angle is vertical, so projection[1][1] is 1 / tan(30°), about 1.732; the pixel
  // sizes in the level tests follow from it. With the eye at z = -10, the visible depth runs from
  // z = -9.7 to z = 90.
  glm::mat4 projection = glm::perspective(glm::radians(60.f), 16.f / 9.f, 0.3f, 100.f);
  glm::mat4 viewProj() const { return projection * view; }
};

// The dirt colour and its amount travel in one vector: the colour in rgb, the amount in a. Resolve
// fills the instance and returns whether the material must be blended, which is false for this
// opaque one.
TEST(DrawListBuilder, DirtAmountAndColourReachTheInstance) {
  Material m;
  m.SetColor(Color(0.2f, 0.4f, 0.6f, 1.f));
  m.SetColor(Material::kDirtColor, Color(0.5f, 0.3f, 0.1f));
  m.SetFloat(Material::kDirtAmount, 0.75f);
  MeshInstance out;
  EXPECT_FALSE(DrawListBuilder::Resolve(m, out));
  EXPECT_FLOAT_EQ(out.color.g, 0.4f);
  EXPECT_FLOAT_EQ(out.dirt.r, 0.5f);
  EXPECT_FLOAT_EQ(out.dirt.a, 0.75f);
}

// The emission colour is set from the start, so the zero in the first check comes from the missing
// keyword alone. The same instance is resolved again afterwards, and nothing but the keyword has
// changed in between.
TEST(DrawListBuilder, EmissionOnlyWhileTheKeywordIsEnabled) {
  Material m;
  m.SetColor(Material::kEmissionColor, Color(1.f, 0.5f, 0.f));
  MeshInstance out;
  DrawListBuilder::Resolve(m, out);
  EXPECT_EQ(out.emission, glm::vec4(0.f));
  m.EnableKeyword(Material::kEmissionKeyword);
  DrawListBuilder::Resolve(m, out);
  EXPECT_FLOAT_EQ(out.emission.r, 1.f);
  EXPECT_FLOAT_EQ(out.emission.g, 0.5f);
}

// Opacity is alpha times (1 - transparency): the last row gives 0.5 * (1 - 0.5) = 0.25. Either
// factor below one makes the material blended, and so does the transparent queue by itself, even
// at full opacity.
TEST(DrawListBuilder, SeeThroughMaterialsAreBlended) {
  struct Case {
    const char* what;
    bool transparentQueue;
    float alpha;
    float transparency;
    bool blended;
    float opacity;
  };
  const Case cases[] = {
      {"opaque", false, 1.f, 0.f, false, 1.f},
      {"transparent queue", true, 1.f, 0.f, true, 1.f},
      {"alpha multiplier", false, 0.5f, 0.f, true, 0.5f},
      {"faded overlay", false, 1.f, 0.25f, true, 0.75f},
      {"both", true, 0.5f, 0.5f, true, 0.25f},
  };
  for (const Case& c : cases) {
    Material m;
    m.SetTransparent(c.transparentQueue);
    m.SetFloat(Material::kAlpha, c.alpha);
    m.SetFloat(Material::kTransparency, c.transparency);
    MeshInstance out;
    EXPECT_EQ(DrawListBuilder::Resolve(m, out), c.blended) << c.what;
    EXPECT_NEAR(out.color.a, c.opacity, 1e-6f) << c.what;
  }
}

TEST(DrawListBuilder, FrustumKeepsWhatTheCameraSees) {
  const Camera2 cam;
  EXPECT_TRUE(DrawListBuilder::InFrustum(cam.viewProj(), Bounds::FromCenterSize({0, 0, 0}, {1, 1, 1})));
  // This box ends at z = -19.5, wholly behind the eye at z = -10. The next one is level with the
  // origin but far to the side: at depth 10 the view reaches only about 10.3 units to the right,
  // and the box starts at 79.5.
  EXPECT_FALSE(DrawListBuilder::InFrustum(cam.viewProj(), Bounds::FromCenterSize({0, 0, -20}, {1, 1, 1})));
  EXPECT_FALSE(DrawListBuilder::InFrustum(cam.viewProj(), Bounds::FromCenterSize({80, 0, 0}, {1, 1, 1})));
  // Straddling the edge still counts.
  EXPECT_TRUE(DrawListBuilder::InFrustum(cam.viewProj(), Bounds::FromCenterSize({0, 0, -10}, {4, 4, 4})));
}

// The level of detail is the coarsest whose polygon strays at most half a pixel inside the
// circle: 6 segments up to 3.7 pixels of radius, 10 up to 10.2, 16 up to 26, then as
// authored.
TEST(DrawListBuilder, RoundShapesTakeTheCoarsestLevelWithinHalfAPixel) {
  struct Case {
    float radiusPixels;
    int level;
  };
  for (const Case c : {Case{0.5f, 3}, Case{3.6f, 3}, Case{3.9f, 2}, Case{10.f, 2}, Case{10.5f, 1}, Case{25.f, 1},
                       Case{27.f, 0}, Case{400.f, 0}}) {
    EXPECT_EQ(DrawListBuilder::LevelFor(c.radiusPixels), c.level) << c.radiusPixels << " px";
    // Level 0 means the authored shape, so its entry is not looked up; the max puts level 1 in its
    // place, and the check below skips the result.
    const int segments = DrawListBuilder::kLevelSegments[static_cast<std::size_t>(std::max(c.level, 1))];
    // The middle of a polygon's edge lies at radius * cos(pi / segments) from the centre, so this
    // is the widest gap to the true circle. For 6 segments the factor is about 0.134: 3.6 pixels
    // give 0.48, within the limit, while 3.9 give 0.52 and need the 10-segment level.
    const float stray = c.radiusPixels * (1.f - std::cos(glm::pi<float>() / static_cast<float>(segments)));
    if (c.level > 0) EXPECT_LE(stray, 0.5f) << c.radiusPixels << " px";
  }
}

// A level caps the segments at its own count and leaves a coarser shape alone. The bands follow
// the segments: half of them for a sphere, so 10 gives 5, and a quarter for a capsule's dome,
// where 6 / 4 = 1.5 comes out as 2. Radius and height must stay as they were.
TEST(DrawListBuilder, LevelsCutSegmentsAndTheBandsToMatchButNeverAddAny) {
  struct Case {
    const char* what;
    MeshShape unit;
    int level;
    int segments;
    int rings;
  };
  const MeshShape sphere{.kind = MeshKind::Sphere};
  const MeshShape capsule{.kind = MeshKind::Capsule, .height = 2.f};
  const MeshShape coarse{.kind = MeshKind::Sphere, .segments = 8, .rings = 4};
  const Case cases[] = {
      {"sphere as authored", sphere, 0, 24, 12},
      {"sphere, 16", sphere, 1, 16, 8},
      {"sphere, 10", sphere, 2, 10, 5},
      {"sphere, 6", sphere, 3, 6, 3},
      {"capsule as authored", capsule, 0, 24, 12},
      {"capsule, 16: a dome's bands a quarter of the segments", capsule, 1, 16, 4},
      {"capsule, 6", capsule, 3, 6, 2},
      {"an 8-segment sphere keeps its 8 at 16", coarse, 1, 8, 4},
      {"an 8-segment sphere at 6", coarse, 3, 6, 3},
      {"a box has no levels", MeshShape{.kind = MeshKind::Box}, 3, 24, 12},
  };
  for (const Case& c : cases) {
    const MeshShape shape = DrawListBuilder::LevelShape(c.unit, c.level);
    EXPECT_EQ(shape.segments, c.segments) << c.what;
    EXPECT_EQ(shape.rings, c.rings) << c.what;
    EXPECT_EQ(shape.radius, c.unit.radius) << c.what;
    EXPECT_EQ(shape.height, c.unit.height) << c.what;
  }
}

class DrawListScene : public ::testing::Test {
 protected:
  // Returns the renderer so that a test can go on to change its material slots or reach its
  // object.
  MeshRenderer& AddRenderer(const char* name, glm::vec3 position, std::shared_ptr<Material> material) {
    GameObject& o = scene.CreateObject(name);
    o.transform().SetPosition(position);
    return o.AddComponent<MeshRenderer>(Mesh::Box(), std::move(material));
  }

  // Pixels a unit covers one unit in front of the eye, on a 720-pixel-high screen.
  float PixelsPerUnit() const { return cam.projection[1][1] * 360.f; }

  // Must stay above scene, whose initialiser takes it by reference: members are built in the order
  // of declaration and destroyed in reverse, so the application outlives the scene.
  Application app;
  Scene scene{app};
  Camera2 cam;
  DrawListBuilder builder;
  DrawLists lists;
};

TEST_F(DrawListScene, SplitsIntoPassesAndGroupsByMesh) {
  auto opaque = std::make_shared<Material>();
  auto glass = std::make_shared<Material>();
  glass->SetTransparent(true);
  AddRenderer("a", {0, 0, 0}, opaque);
  // The nearer glass box is added before the farther one, so the far-first order checked below
  // cannot come from the order of creation. Blending needs that order, because each surface is
  // mixed with what is already drawn behind it.
  AddRenderer("b", {1, 0, 2}, glass);
  AddRenderer("c", {-1, 0, 4}, glass);
  // The sphere is added between two boxes, so the boxes end up side by side only if the builder
  // groups by mesh.
  GameObject& sphere = scene.CreateObject("s");
  sphere.AddComponent<MeshRenderer>(Mesh::Sphere(), opaque);
  AddRenderer("d", {2, 0, 0}, opaque);
  AddRenderer("behind", {0, 0, -30}, opaque);

  builder.Build(scene, cam.view, cam.viewProj(), lists);
  ASSERT_EQ(lists.opaque.size(), 3u);  // the one behind the camera is culled
  ASSERT_EQ(lists.transparent.size(), 2u);
  EXPECT_TRUE(lists.outlines.empty());
  // Same meshes lie next to each other, so they go out as one instanced call.
  EXPECT_TRUE(lists.opaque[0].mesh == lists.opaque[1].mesh || lists.opaque[1].mesh == lists.opaque[2].mesh);
  // Far first.
  EXPECT_GT(lists.transparent[0].depth, lists.transparent[1].depth);
}

TEST_F(DrawListScene, EveryMaterialSlotIsDrawnAndOutlinesAddAHull) {
  auto base = std::make_shared<Material>();
  auto dirt = std::make_shared<Material>();
  dirt->SetFloat(Material::kTransparency, 0.5f);
  MeshRenderer& r = AddRenderer("junk", {0, 0, 0}, base);
  // One renderer with two materials yields one item per slot: the base goes to the opaque list,
  // and the half-transparent dirt over the same mesh goes to the transparent one.
  r.SetSharedMaterials({base, dirt});
  Outline& outline = r.gameObject().AddComponent<Outline>();
  outline.width = 6.f;

  builder.Build(scene, cam.view, cam.viewProj(), lists);
  EXPECT_EQ(lists.opaque.size(), 1u);
  EXPECT_EQ(lists.transparent.size(), 1u);
  ASSERT_EQ(lists.outlines.size(), 1u);
  // An outline's instance reuses the emission vector: its x carries the outline's width, not a
  // glow.
  EXPECT_FLOAT_EQ(lists.outlines[0].instance.emission.x, 6.f);
  EXPECT_EQ(lists.outlines[0].instance.color, outline.color.ToVec4());

  outline.SetEnabled(false);
  builder.Build(scene, cam.view, cam.viewProj(), lists);
  EXPECT_TRUE(lists.outlines.empty());
}

// Both objects stand at the origin in full view, so it is not the frustum test that drops them. An
// alpha of zero would otherwise count as blended and land in the transparent list.
TEST_F(DrawListScene, InactiveAndInvisibleRenderersAreLeftOut) {
  auto m = std::make_shared<Material>();
  AddRenderer("off", {0, 0, 0}, m).gameObject().SetActive(false);
  auto clear = std::make_shared<Material>();
  clear->SetFloat(Material::kAlpha, 0.f);
  AddRenderer("invisible", {0, 0, 0}, clear);
  builder.Build(scene, cam.view, cam.viewProj(), lists);
  EXPECT_TRUE(lists.opaque.empty());
  EXPECT_TRUE(lists.transparent.empty());
}

// A primitive of any size is drawn as its kind's unit mesh stretched by the instance's
// matrix: the stretched vertices are the sized mesh's own, and sizes share one mesh.
TEST_F(DrawListScene, SizedPrimitivesDrawAsTheirUnitShapeStretched) {
  struct Case {
    const char* what;
    std::shared_ptr<const Mesh> sized;
    std::shared_ptr<const Mesh> otherSize;
  };
  // The two capsules have the same ratio of radius to height, 0.3 / 1.5 = 0.6 / 3 = 0.2.
  // Stretching a capsule to another ratio would squash its round ends, so only equal ratios can
  // share a unit mesh; the other kinds may differ freely.
  const Case cases[] = {
      {"box", Mesh::Box({2.f, 0.5f, 3.f}), Mesh::Box({0.3f, 0.3f, 0.3f})},
      {"sphere", Mesh::Sphere(1.3f), Mesh::Sphere(0.2f)},
      {"cylinder", Mesh::Cylinder(0.2f, 3.f), Mesh::Cylinder(1.f, 0.5f)},
      {"cone", Mesh::Cone(0.7f, 0.4f), Mesh::Cone(0.1f, 2.f)},
      {"capsule", Mesh::Capsule(0.3f, 1.5f), Mesh::Capsule(0.6f, 3.f)},  // same slenderness
      {"plane", Mesh::Plane({4.f, 6.f}), Mesh::Plane({1.f, 9.f})},
  };
  auto material = std::make_shared<Material>();
  const glm::vec3 at(1.f, 2.f, 3.f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the objects of the previous case, which would otherwise be counted in the two items
    // expected below.
    scene.UnloadMain();
    GameObject& a = scene.CreateObject("a");
    a.transform().SetPosition(at);
    a.AddComponent<MeshRenderer>(c.sized, material);
    scene.CreateObject("b").AddComponent<MeshRenderer>(c.otherSize, material);
    builder.Build(scene, cam.view, cam.viewProj(), lists);
    ASSERT_EQ(lists.opaque.size(), 2u);
    EXPECT_EQ(lists.opaque[0].mesh, lists.opaque[1].mesh) << "both sizes share one mesh";
    // Both items have the same mesh, so the translation column of the matrix tells them apart: "a"
    // was moved to (1, 2, 3), while "b" stays at the origin.
    const DrawItem& item = lists.opaque[0].instance.model[3] == glm::vec4(at, 1.f) ? lists.opaque[0] : lists.opaque[1];
    ASSERT_EQ(item.mesh, item.owner->get());
    // Without this the vertex comparison could pass trivially, by drawing the sized mesh itself.
    ASSERT_NE(item.mesh, c.sized.get());
    ASSERT_EQ(item.mesh->positions.size(), c.sized->positions.size());
    for (std::size_t i = 0; i < c.sized->positions.size(); ++i) {
      // The matrix holds both the stretch and the object's position, which is why the position is
      // added to the sized mesh's vertex in the comparison. Vertices are paired by index, so the
      // unit mesh must list them in the same order.
      const glm::vec3 drawn(item.instance.model * glm::vec4(item.mesh->positions[i], 1.f));
      ASSERT_NEAR(glm::distance(drawn, c.sized->positions[i] + at), 0.f, 1e-4f) << "vertex " << i;
    }
  }
}

// With one vertex moved, the mesh is no longer a stretched unit box, and swapping in the shared
// mesh would lose the edit. It must go out as the very same mesh, with an identity matrix because
// the object was never moved.
TEST_F(DrawListScene, AnEditedCopyOfAPrimitiveIsDrawnAsItIs) {
  Mesh edited = Mesh::Generate({.kind = MeshKind::Box, .size = {2.f, 2.f, 2.f}});
  edited.positions[0].y += 1.f;
  const auto mesh = std::make_shared<const Mesh>(std::move(edited));
  scene.CreateObject("edited").AddComponent<MeshRenderer>(mesh, std::make_shared<Material>());
  builder.Build(scene, cam.view, cam.viewProj(), lists);
  ASSERT_EQ(lists.opaque.size(), 1u);
  EXPECT_EQ(lists.opaque[0].mesh, mesh.get());
  EXPECT_EQ(lists.opaque[0].instance.model, glm::mat4(1.f));
}

// Spheres near and far in one frame: each copy takes its level from its size on the screen,
// copies of a level share a mesh (one call) and lie near first; an outline hull is drawn
// with its body's level; without the screen's scale every copy is drawn as authored.
TEST_F(DrawListScene, EachRoundCopyTakesTheLevelOfItsSizeOnTheScreen) {
  auto material = std::make_shared<Material>();
  struct Placed {
    float radius;
    float z;  // the camera is at z = -10
  };
  // 0.4 at 2 units: ~125 px, as authored; at 40 units, ~6.2 px: 10 segments; 0.05 at 60
  // units: ~0.5 px, 6 segments.
  const Placed placed[] = {{0.4f, -8.f}, {0.4f, 30.f}, {0.4f, 29.f}, {0.05f, 50.f}};
  for (const Placed& p : placed) {
    GameObject& o = scene.CreateObject("ball");
    o.transform().SetPosition({0.f, 0.f, p.z});
    o.AddComponent<MeshRenderer>(Mesh::Sphere(p.radius), material);
    // Comparing floats exactly is fine here, since p.z holds the same literal. Only the nearest
    // ball gets an outline.
    if (p.z == -8.f) o.AddComponent<Outline>();
  }
  builder.Build(scene, cam.view, cam.viewProj(), lists, PixelsPerUnit());
  ASSERT_EQ(lists.opaque.size(), 4u);
  // The map sorts the items near to far whatever their order in the list. This needs distinct
  // depths, which the z values provide; equal ones would overwrite each other. It points into
  // lists.opaque, so it must not be used after the next Build.
  std::map<float, const DrawItem*> byDepth;
  for (const DrawItem& item : lists.opaque) byDepth[item.depth] = &item;
  const auto at = [&](std::size_t i) { return std::next(byDepth.begin(), static_cast<std::ptrdiff_t>(i))->second; };
  EXPECT_EQ(at(0)->mesh->shape.segments, 24);
  EXPECT_EQ(at(1)->mesh->shape.segments, 10);
  EXPECT_EQ(at(2)->mesh, at(1)->mesh) << "two copies of a level share a mesh";
  EXPECT_EQ(at(3)->mesh->shape.segments, 6);
  for (const DrawItem& item : lists.opaque) EXPECT_EQ(item.owner->get(), item.mesh);
  // The two of one level lie next to each other, the nearer first.
  for (std::size_t i = 0; i + 1 < lists.opaque.size(); ++i)
    if (lists.opaque[i].mesh == lists.opaque[i + 1].mesh) EXPECT_LT(lists.opaque[i].depth, lists.opaque[i + 1].depth);
  ASSERT_EQ(lists.outlines.size(), 1u);
  // The hull has to use the body's own mesh: one with a different number of segments would not
  // follow the silhouette evenly.
  EXPECT_EQ(lists.outlines[0].mesh, at(0)->mesh);

  builder.Build(scene, cam.view, cam.viewProj(), lists);
  for (const DrawItem& item : lists.opaque) EXPECT_EQ(item.mesh->shape.segments, 24);
}

// A box far away and one near: boxes have no levels, and the near one goes first.
TEST_F(DrawListScene, OpaqueCopiesOfAMeshGoNearFirst) {
  auto material = std::make_shared<Material>();
  // Added out of order on purpose: the distances from the camera are 50, 5, 20 and 10, and the
  // list must come out as 5, 10, 20, 50.
  for (const float z : {40.f, -5.f, 10.f, 0.f}) AddRenderer("box", {0.f, 0.f, z}, material);
  builder.Build(scene, cam.view, cam.viewProj(), lists, PixelsPerUnit());
  ASSERT_EQ(lists.opaque.size(), 4u);
  for (std::size_t i = 0; i + 1 < lists.opaque.size(); ++i) {
    EXPECT_EQ(lists.opaque[i].mesh, lists.opaque[i + 1].mesh);
    EXPECT_LT(lists.opaque[i].depth, lists.opaque[i + 1].depth);
  }
}

}  // namespace
}  // namespace shelter::app
